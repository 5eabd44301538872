#include "webserver/PublicationServeurHttp.h"

#include <map>

namespace webserver {

core::String NomEtatVelmareServeurHttp(TypeEtatVelmareServeurHttp AEtat) {
  static const char16_t* noms[] = {u"EPS_DeconnecteDuServeur",   u"EPS_EnRechercheServeurs",
                                   u"EPS_ServeurSelectionne",    u"EPS_EnCoursDeConnexion",
                                   u"EPS_ConnecteAuServeur",     u"EPS_ConnexionPrete",
                                   u"EPS_EnCoursDeSaisieDuLogin", u"EPS_LoginSaisi",
                                   u"EPS_EnCoursDeLogin",        u"EPS_Logue",
                                   u"EPS_EnCoursDeChargementBase", u"EPS_BaseChargee",
                                   u"EPS_EnAttenteDesImagesCategorie", u"EPS_PublierBase",
                                   u"EPS_EnEdition"};
  const auto i = static_cast<unsigned>(AEtat);
  return i < std::size(noms) ? core::String(noms[i]) : core::String(u"???");
}

namespace {
std::map<size_t, TPublisherServeurHttp::Abonne>& Abonnes() {
  static std::map<size_t, TPublisherServeurHttp::Abonne> abonnes;
  return abonnes;
}
size_t GProchainJeton = 1;
}  // namespace

std::vector<core::String> TPublisherServeurHttp::EvenementServeurHttp(TypeEvenementServeurHttp AEvt) {
  switch (AEvt) {
    case TypeEvenementServeurHttp::ESHTTP_OnChangementPublication: return {u"ESHTTP_OnChangementPublication"};
  }
  return {u"???"};
}

size_t TPublisherServeurHttp::Abonner(Abonne AAbonne) {
  Abonnes()[GProchainJeton] = std::move(AAbonne);
  return GProchainJeton++;
}

void TPublisherServeurHttp::Desabonner(size_t AJeton) { Abonnes().erase(AJeton); }

void TPublisherServeurHttp::NotifierEvenementServeurHttp(TypeEvenementServeurHttp AEvt, const void* AArgument) {
  const auto chemin = EvenementServeurHttp(AEvt);
  // A copy: a subscriber may unsubscribe while notified.
  const auto abonnes = Abonnes();
  for (const auto& [jeton, abonne] : abonnes) abonne(chemin, AArgument);
}

}  // namespace webserver
