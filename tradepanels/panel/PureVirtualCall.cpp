// mingw-w64 only. g++ fills the vtable slot of a pure virtual function with
// a weak reference to __cxa_pure_virtual, and a weak reference is not bound
// through an import library: against the DLL of libstdc++ the slots stay
// null, so a pure call (a host calling a pure operation of a panel under
// destruction) would jump to address 0 without a word. Defined here, the
// slots of this DLL's vtables point to this function, which ends the program
// as libstdc++'s own does on other systems. Hidden like everything the
// library does not export: it serves this DLL alone.
#include <cstdio>
#include <exception>

extern "C" void __cxa_pure_virtual()
{
    std::fputs("pure virtual method called\n", stderr);
    std::terminate();
}
