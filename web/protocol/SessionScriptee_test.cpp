// The bodies of the scripted sessions and of the connection and answer
// helpers, compiled once per test binary.
#include "web/protocol/SessionScriptee_test.h"

#include <string>
#include <utility>

#include "platform/Aleatoire.h"

namespace web::protocol::test {

TypeFabriqueSessionUtilisateur FabriqueScriptee(std::shared_ptr<TScript> AScript) {
  return [AScript](core::Cardinal ANumero, StringView, StringView) -> std::unique_ptr<ISessionUtilisateurXML> {
    ++AScript->Creations;
    return std::make_unique<TSessionScriptee>(AScript, ANumero);
  };
}

String Ordre(uint64_t n, StringView ACle) {
  return CrypterParametre(platform::U16(std::to_string(n)), ACle, false, kModeRijndaelUtf8);
}

String Parametre(StringView AXml, StringView ACle) { return CrypterParametre(AXml, ACle, false, kModeClientLeger); }

TSessionScriptee::TSessionScriptee(std::shared_ptr<TScript> AScript, core::Cardinal ANumero)
    : FScript(std::move(AScript)), FNumero(ANumero) {
  FScript->Sessions[ANumero] = this;
}

TSessionScriptee::~TSessionScriptee() {
  if (auto it = FScript->Sessions.find(FNumero); it != FScript->Sessions.end() && it->second == this)
    FScript->Sessions.erase(it);
}

void TSessionScriptee::Execute(webserver::typeEvenementAccesSurSite& AEvenement, StringView ANomFonction,
                               String& AReponse, TypeHttpErreurRequete& AErreur, StringView, bool, StringView,
                               StringView AIdSaisie, StringView AParametre,
                               std::optional<webserver::TypeGenreEspace>) {
  FScript->Appels.push_back({FNumero, String(ANomFonction), String(AParametre), String(AIdSaisie)});
  struct TPanne {};
  if (!FScript->Panne.empty() && ANomFonction == FScript->Panne) throw TPanne{};
  if (ANomFonction == u"Authentification" && FScript->RefuserAuthentification) {
    AEvenement = webserver::typeEvenementAccesSurSite::E_A_AuthentificationRefuse;
    AErreur = TypeHttpErreurRequete::HttpErreurRequete_Authentification;
  } else if (ANomFonction == u"Authentification") {
    Authentifie = true;
    NumeroUtilisateur = 20;
    Ident = 4321;
    AEvenement = webserver::typeEvenementAccesSurSite::E_A_AuthentificationAccepte;
  }
  if (ANomFonction == u"SaisieDeconnexion") Expire = true;
  if (ANomFonction == u"Navigation") ++Onglets;
  if (auto it = FScript->Erreurs.find(String(ANomFonction)); it != FScript->Erreurs.end()) AErreur = it->second;
  AReponse = !FScript->ReponseFixe.empty()                   ? FScript->ReponseFixe
             : ANomFonction == u"VerificationCoheranceFichiers" ? String(AParametre)
                                                                : u"<" + String(ANomFonction) + u"Reponse/>";
}

ConnexionFactice::ConnexionFactice(webserver::TKxServeurHttp& AServeur, std::string APair,
                            std::string AXForwardedFor, std::string AMethode) {
  FRequete.Methode = std::move(AMethode);
  FRequete.Cible = "/appelfonction";
  FRequete.AdressePair = std::move(APair);
  if (!AXForwardedFor.empty()) FRequete.Entetes.push_back({"X-Forwarded-For", std::move(AXForwardedFor)});
  FConnexion = std::make_unique<webserver::TKxConnexionHttp>(AServeur, FRequete);
  EXPECT_NO_THROW(FConnexion->Analyser());
}

Reponse::Reponse(StringView ATexte) {
  const size_t a = ATexte.find(u"##"), b = ATexte.find(u"&&");
  if (a == StringView::npos || b == StringView::npos || b < a) return;
  Session = ATexte.substr(0, a);
  Ordre = ATexte.substr(a + 2, b - a - 2);
  Payload = ATexte.substr(b + 2);
}

int Reponse::CodeErreur() const {
  const String xml = DecrypterParametre(Payload, u"", false, kModeClientLeger);
  const size_t g = xml.find(u"<Erreur G=\"");
  if (Session != u"0" || Ordre != u"0" || g == String::npos || xml.find(u"<ErreurReponse") == String::npos) return -1;
  return std::stoi(platform::U8(xml.substr(g + 11)));
}

namespace {
class TPremierTirage final : public platform::SourceAleatoire {
 public:
  uint32_t Suivant(uint32_t) override { return 0; }
};
}  // namespace

SlotsEnOrdre::SlotsEnOrdre() { platform::InstallerSourceAleatoire(std::make_unique<TPremierTirage>()); }
SlotsEnOrdre::~SlotsEnOrdre() { platform::InstallerSourceAleatoire(nullptr); }

void AvecHorloge::SetUp() {
  auto h =
      std::make_unique<platform::HorlogeManuelle>(platform::EncoderDate(2024, 9, 2) + platform::EncoderHeure(8, 0, 0));
  FHorloge = h.get();
  platform::InstallerHorloge(std::move(h));
}

void AvecHorloge::TearDown() { platform::InstallerHorloge(nullptr); }

}  // namespace web::protocol::test
