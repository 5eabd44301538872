#include "web/pages/HttpDivers.h"

#include <utility>

namespace web::pages {

namespace {

TPrioriteTelechargementFichierExterne& Priorite() {
  static TPrioriteTelechargementFichierExterne priorite;
  return priorite;
}

}  // namespace

void InstallerPrioriteTelechargementFichierExterne(TPrioriteTelechargementFichierExterne APriorite) {
  Priorite() = std::move(APriorite);
}

void THttpDivers::GetUrlFichierExterne(IGestionnaireFichiersPublies* AGestionnaire, Cardinal ANumeroFichierExterne,
                                       String& AUrl) {
  AUrl = AGestionnaire ? AGestionnaire->GetUrlFichierExterne(ANumeroFichierExterne) : String();
  if (Priorite()) Priorite()(ANumeroFichierExterne, kPrioriteFichierAffiche);
}

}  // namespace web::pages
