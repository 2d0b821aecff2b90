// The one template for objects that exist once in the program.
#pragma once

#include <memory>

// A class T that exists once derives from Singleton<T> and befriends it:
//
//   class VConfig : public wxFileConfig, public Singleton<VConfig> {
//       friend class Singleton<VConfig>;
//       VConfig();
//   };
//
// Get() creates the object on first use; it lives until Destroy() or program
// exit. Destroy() is also how tests start again from a clean object.
template <class T>
class Singleton
{
public:
    static T& Get()
    {
        if (!Instance())
            Instance().reset(new T);
        return *Instance();
    }

    static bool Exists() { return static_cast<bool>(Instance()); }

    static void Destroy() { Instance().reset(); }

    virtual ~Singleton() = default;

protected:
    Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

private:
    static std::unique_ptr<T>& Instance()
    {
        static std::unique_ptr<T> instance;
        return instance;
    }
};
