#include "model/shared/TableQdr_Commun.h"

#include "core/Chaines.h"

namespace model::shared {

String Rogner(StringView AChaine) {
  String r(AChaine);
  core::TMethodesChaine::CompterEtEnleverLesBlancsAuDebutEtALaFin(r);
  return r;
}

}  // namespace model::shared
