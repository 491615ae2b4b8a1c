// mingw-w64 only: the stand-in's DLL gets the same handler for its vtables'
// pure slots as libtradepanels (see tradepanels/panel/PureVirtualCall.cpp,
// which says why); each DLL needs its own.
#include <cstdio>
#include <exception>

extern "C" void __cxa_pure_virtual()
{
    std::fputs("pure virtual method called\n", stderr);
    std::terminate();
}
