#include "formats/shared/NetTableQdr_Coordonnees.h"

namespace formats::shared {

objectdb::TNetXi* InstancierCoordonnees(TNetBaseQdr& ANetBase) {
  return InstancierSelonRegles<TXiCoordonnees, TNetCoordonnees>(ANetBase, u"COORDONNEES");
}

}  // namespace formats::shared
