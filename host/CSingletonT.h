#pragma once

/// Access to the host's singletons. instance() is declared here and
/// specialised, exported, by the component that owns each singleton, so that
/// every module of the process reaches the same object: VQ::CDockWindowManager,
/// VQ::CUiResource, ZR::CEnv, ZR::CUserManager, CLogCenter and LuaModuleCtrl.
template <class T> class CSingletonT
{
public:
    /// The process's one T (never null).
    static T* instance();
};
