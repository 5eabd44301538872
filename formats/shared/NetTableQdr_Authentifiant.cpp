#include "formats/shared/NetTableQdr_Authentifiant.h"

namespace formats::shared {

objectdb::TNetXi* InstancierAuthentifiant(TNetBaseQdr& ANetBase) {
  return InstancierSelonRegles<TXiAuthentifiant, TNetAuthentifiant>(ANetBase, u"AUTHENTIFIANT");
}

}  // namespace formats::shared
