// The one shape of a subsystem's settings.
#pragma once

// A subsystem keeps its settings in a struct of plain members that derives
// from StoredSettings<itself> and has `void Load()` (every member from its
// typed key) and `Save() const` (the keys the subsystem owns).
template <class Settings>
struct StoredSettings
{
    // The settings as stored.
    static Settings Loaded()
    {
        Settings settings;
        settings.Load();
        return settings;
    }
};
