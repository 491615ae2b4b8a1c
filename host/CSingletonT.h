#pragma once

// Access to the host's singletons. instance() is declared here and
// specialised, exported, by the component that owns each singleton, so that
// every module of the process reaches the same object.
template <class T> class CSingletonT
{
public:
    static T* instance();
};
