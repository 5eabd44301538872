#pragma once
// A skin font model laid on a widget: its name, size and style where they
// differ, and its colour (a QFont has none) into ACouleur when it has one.
#include <QWidget>

#include "bureau/KxbsSkinData.h"
#include "core/Types.h"

namespace bureau {

void AppliquerModeleFont(QWidget* AControle, const TModeleFont& AModele, core::Integer& ACouleur);

}  // namespace bureau
