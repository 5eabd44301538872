#include "web/pages/HttpDivers.h"

#include <utility>

#include "platform/ContexteProcessus.h"

namespace web::pages {

namespace {

// A hook of the process, which a test installs too: gone at each reset of
// the process context.
TPrioriteTelechargementFichierExterne& Priorite() {
  static platform::EtatProcessus<TPrioriteTelechargementFichierExterne> priorite(
      "web.pages.PrioriteTelechargementFichierExterne");
  return *priorite;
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
