/*
 * Plain QMenu subclass that only passes on its parent.
 */
#include "host/CMenu.h"

namespace VQ {

CMenu::CMenu(QWidget* parent) : QMenu(parent) {}

CMenu::~CMenu() = default;

} // namespace VQ
