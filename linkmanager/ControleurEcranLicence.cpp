#include "linkmanager/ControleurEcranLicence.h"

#include "core/BoiteMessage.h"
#include "core/Chaines.h"
#include "core/ControleMotDePasse.h"
#include "core/DictionnaireExtensions.h"
#include "core/Traduction.h"
#include "platform/Collation.h"
#include "serverlink/KxClientServeur.h"

namespace linkmanager {

using core::String;

namespace {

String Rogne(const String& s) {
  size_t debut = 0, fin = s.size();
  while (debut < fin && s[debut] <= u' ') ++debut;
  while (fin > debut && s[fin - 1] <= u' ') --fin;
  return s.substr(debut, fin - debut);
}

// Overwritten before it is let go, so that no copy of the clear text stays in the field's buffer.
void Effacer(String& s) {
  core::TMethodesChaine::Masquer(s, u'*');
  s.clear();
}

}  // namespace

TControleurEcranLicence::TControleurEcranLicence(TEnvironnementEcranLicence e) : FEnvironnement(std::move(e)) {}

TControleurEcranLicence::~TControleurEcranLicence() { Effacer(MotDePasse); }

IGestionServeurHttp* TControleurEcranLicence::GestionServeurHttp() const {
  if (FEnvironnement.GestionServeurHttp) return FEnvironnement.GestionServeurHttp;
  return core::TSingletonDictionnaireExtensions::GetExtension<IGestionServeurHttp>(IGestionServeurHttp::IID).Get();
}

IInformationConnexion* TControleurEcranLicence::InformationConnexion() const {
  if (FEnvironnement.InformationConnexion) return FEnvironnement.InformationConnexion;
  return core::TSingletonDictionnaireExtensions::GetExtension<IInformationConnexion>(IInformationConnexion::IID).Get();
}

void TControleurEcranLicence::SetGestionClient(IGestionClient* g) {
  FGestionClient = g;
  if (g) ModeCoche = g->GetModeDeLogin();
}

void TControleurEcranLicence::Creer() {
  FActualiser = true;
  Titre = core::Traduire(u"EcnLicencesTitreFenetreHttp");
  LibelleMotDePasse = core::Traduire(u"EcnLicencesMotDePasse");
  LibelleAnnuler = core::Traduire(u"VlqConstAnnuler");
  LibelleValider = core::Traduire(u"VlqConstValider");
  LibelleModeEnseignant = core::Traduire(u"EcnLicencesModeEnseignant");
  LibelleAutreAcces = core::Traduire(u"EcnLicencesAutreAcces");
  FActualiser = false;
  MettreAJourPanelIdentificationSelonMode();
}

void TControleurEcranLicence::MettreAJourPanelIdentificationSelonMode() {
  LongueurMaxLogin = kLongueurMaxIdentifiant;
  LibelleLogin = core::Traduire(ModeCoche == TypeModeDeLogin::ModeEnseignant ? u"EcnLicencesIdentifiantEnseignant"
                                                                             : u"EcnLicencesCodeUtilisateur");
}

void TControleurEcranLicence::Afficher() {
  Effacer(MotDePasse);
  Login.clear();
  Login = u"SPR";
  LoginActif = false;
  PanneauModesVisible = false;
  LargeurClient = 233;
  HauteurClient = 139;
}

void TControleurEcranLicence::Montrer() {
  Afficher();
  if (FEnvironnement.Presenter)
    FEnvironnement.Presenter();
  else
    Annuler();
}

void TControleurEcranLicence::QuitterLogin() { Login = platform::EnMajuscules(Login.substr(0, LongueurMaxLogin)); }

void TControleurEcranLicence::QuitterMotDePasse() {
  String majuscules = platform::EnMajuscules(MotDePasse);
  Effacer(MotDePasse);
  MotDePasse = std::move(majuscules);
}

void TControleurEcranLicence::ChoisirMode(TypeModeDeLogin m) {
  if (FActualiser) return;
  ModeCoche = m;
  MettreAJourPanelIdentificationSelonMode();
  // The login field is emptied only where the user could see it.
  if (PanneauModesVisible) Login.clear();
  if (FGestionClient) FGestionClient->SetModeDeLogin(m);
}

bool TControleurEcranLicence::Valider() {
  QuitterLogin();
  QuitterMotDePasse();
  if (MotDePasse.empty()) {
    core::AfficherBoiteMessage(true, core::Traduire(u"EcnLicencesMotDePasseObligatoire"), {},
                               core::TZkTMsgDlgType::MDTInformation, 0);
    return false;
  }
  // Its encoding would keep only its beginning and pass for the stored
  // password it starts with: refused as the server refuses a wrong one.
  if (!core::MotDePasseSaisiAdmissible(MotDePasse)) {
    Effacer(MotDePasse);
    core::AfficherBoiteMessage(true,
                               core::Traduire(u"EcnLicencesIdentifiantsOuMotsDePasseIncorrects") + u"\r" +
                                   core::Traduire(u"EcnLicencesVeuillezRecommencer"),
                               core::Traduire(u"EcnNetClientAccesBaseImpossible"), core::TZkTMsgDlgType::MDTAlerte, 0);
    return false;
  }
  ValiderActif = false;
  EcranActif = false;
  EnregistrerIdentifiantsConnexion(Login, MotDePasse);
  Effacer(MotDePasse);
  if (auto* g = GestionServeurHttp()) g->SetEtat(TypeEtatVelmareServeurHttp::EPS_LoginSaisi);
  if (FGestionClient)
    if (serverlink::TKxClientDonnees* client = FGestionClient->GetClient())
      client->FStatutDemande = serverlink::TypeStatutConnection::DemandeInvite;
  return true;
}

void TControleurEcranLicence::Annuler() {
  if (auto* g = GestionServeurHttp()) g->SetEtat(TypeEtatVelmareServeurHttp::EPS_DeconnecteDuServeur);
}

void TControleurEcranLicence::EnregistrerIdentifiantsConnexion(const String& ALogin, const String& AMotDePasse) {
  IInformationConnexion* info = InformationConnexion();
  if (!info) return;
  info->SetLogin(FEnvironnement.LoginUtilisateurConnecte ? FEnvironnement.LoginUtilisateurConnecte(u"INV")
                                                         : core::ChaineVersLoginCrypte(u"INV"));
  info->SetMotDePasse(core::ChaineVersMotDePasseCrypte(u""));
  info->SetLoginEtendu(core::ChaineVersLoginCrypte(platform::EnMajuscules(Rogne(ALogin))));
  // The encoding upper-cases it, without another clear copy.
  info->SetMotDePasseEtendu(core::ChaineVersMotDePasseCrypte(AMotDePasse));
}

}  // namespace linkmanager
