// A private world for the benchmark: its own home, XDG folders, settings and
// database folder, so that nothing reaches the user's own settings or data.
#pragma once

#include <string>

class BenchWorld
{
public:
    // Makes a temporary folder, points HOME, XDG_CONFIG_HOME, XDG_DATA_HOME and
    // TESSEL_CONFIG into it, keeps Tessel's database there and makes "BEN" the
    // current observer.
    BenchWorld();
    // Closes the database and removes the folder.
    ~BenchWorld();
    BenchWorld(const BenchWorld&) = delete;
    BenchWorld& operator=(const BenchWorld&) = delete;

    // A path below the folder.
    std::string Path(const std::string& name) const;
    // The tessel.db that Tessel opens; the bare loops open the same file.
    std::string DatabasePath() const;

    // Keeps the database as it is now as the starting point of every run.
    void SaveTemplate();
    // Closes Tessel's connection and puts a fresh copy of the template in place.
    void RestoreTemplate();

private:
    static void ForgetProgramState();

    std::string m_root;
};
