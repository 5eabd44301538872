#include "formats/shared/NetTableQdr_Coordonnees.h"

namespace formats::shared {

QUORVEL_INSTANCIER(Coordonnees, u"COORDONNEES")

}  // namespace formats::shared
