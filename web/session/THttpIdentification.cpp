#include "web/session/THttpIdentification.h"

#include <optional>

#include "business/people/VlqClasse.h"
#include "business/people/VlqEleve.h"
#include "business/people/VlqEntreprise.h"
#include "business/people/VlqMaitreDeStage.h"
#include "business/people/VlqRelationStageMaitreDeStage.h"
#include "business/people/VlqProfesseur.h"
#include "business/people/VlqRelationEleveResponsable.h"
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "web/pages/ContexteAppel.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDivers.h"
#include "web/pages/VlqHttpDonneesDivers.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/queries/Requetes_Autorisation.h"
#include "model/queries/Requetes_VlqAutorisation.h"
#include "model/shared/TableQdr_AutorisationPersonnel.h"
#include "model/shared/TableQdr_Personnel.h"
#include "platform/Aleatoire.h"
#include "platform/Collation.h"
#include "platform/Hexa.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "web/session/JetonsConnexionENT.h"
#include "web/session/ListesIdentification.h"
#include "web/protocol/CryptageParametres.h"

namespace web::session {

using core::Cardinal;
using core::Integer;
using core::String;
using core::StringView;
using model::queries::TBaseXiVlq;
using web::pages::TVlqHttpDivers;
using web::protocol::TXmlDonneesProduit;
using E = TypeGenreEspace;
using O = web::protocol::TypeGenreOngletInternet;

namespace {

enum class TypeUtilisateur { Professeur, Responsable, Eleve, MaitreDeStage, Inspecteur, Personnel };

std::optional<TypeUtilisateur> UtilisateurDeLEspace(E AGenre) {
  switch (AGenre) {
    case E::Espace_Professeur:
    case E::Mobile_Professeur: return TypeUtilisateur::Professeur;
    case E::Espace_Parent:
    case E::Mobile_Parent: return TypeUtilisateur::Responsable;
    case E::Espace_Eleve:
    case E::Mobile_Eleve: return TypeUtilisateur::Eleve;
    case E::Espace_Entreprise: return TypeUtilisateur::MaitreDeStage;
    case E::Espace_Academie: return TypeUtilisateur::Inspecteur;
    case E::Espace_Etablissement: return TypeUtilisateur::Personnel;
    default: return std::nullopt;
  }
}

bool EstMobile(E AGenre) { return AGenre == E::Mobile_Eleve || AGenre == E::Mobile_Parent || AGenre == E::Mobile_Professeur; }

O Onglet(int AGenre) { return static_cast<O>(AGenre); }

// The empty teacher and the "not designated" one read as "any teacher" in
// the teacher queries: no session may hold them.
bool EstProfesseurReel(TBaseXiVlq& ABase, Cardinal ANumero) {
  const auto* profs = ABase.XiProfesseur();
  return ANumero != 0 && profs && profs->Existe(ANumero) && profs->EstUnProfReel(ANumero);
}

Cardinal NumeroDeLogin(TBaseXiVlq& base, TypeUtilisateur AGenre, const core::TypeLoginCrypte& ALogin) {
  switch (AGenre) {
    case TypeUtilisateur::Professeur: {
      const Cardinal n = business::people::TProfesseur::GetArticleNumeroParLogin(ALogin);
      return EstProfesseurReel(base, n) ? n : 0;
    }
    case TypeUtilisateur::Responsable:
      return base.RequetesAuthentifiant() ? base.RequetesAuthentifiant()->NumeroResponsableDeLogin(ALogin) : 0;
    case TypeUtilisateur::Eleve: return business::people::TEleve::GetArticleNumeroParLogin(ALogin);
    case TypeUtilisateur::MaitreDeStage: return business::people::TMaitreDeStage::GetArticleNumeroParLogin(ALogin);
    case TypeUtilisateur::Inspecteur:
      return base.RequetesAuthentifiant() ? base.RequetesAuthentifiant()->NumeroInspecteurDeLogin(ALogin) : 0;
    case TypeUtilisateur::Personnel: return base.XiPersonnel() ? base.XiPersonnel()->NumeroArticleParLogin(ALogin) : 0;
  }
  return 0;
}

std::optional<core::TypeMotDePasseCrypte> MotDePasse(TBaseXiVlq& ABase, TypeUtilisateur AGenre, Cardinal ANumero) {
  if (ANumero == 0) return std::nullopt;
  auto* requetes = ABase.RequetesAuthentifiant();
  switch (AGenre) {
    case TypeUtilisateur::Professeur:
      if (!EstProfesseurReel(ABase, ANumero)) return std::nullopt;
      return business::people::TProfesseur::GetMotDePasse(ANumero);
    case TypeUtilisateur::Responsable:
      if (!requetes) return std::nullopt;
      return requetes->GetMotDePasseDeResponsable(ANumero);
    case TypeUtilisateur::Eleve: {
      core::TypeMotDePasseCrypte m;
      if (!business::people::TEleve::GetMotDePasse(ANumero, m)) return std::nullopt;
      return m;
    }
    case TypeUtilisateur::MaitreDeStage:
      if (!ABase.XiMaitreDeStage() || !ABase.XiMaitreDeStage()->Existe(ANumero)) return std::nullopt;
      return business::people::TGestionMaitreDeStage::GetMotDePasse(ANumero);
    case TypeUtilisateur::Inspecteur:
      if (!requetes) return std::nullopt;
      return requetes->GetMotDePasseDInspecteur(ANumero);
    case TypeUtilisateur::Personnel:
      if (!requetes) return std::nullopt;
      return requetes->GetMotDePasseDePersonnel(ANumero);
  }
  return std::nullopt;
}

String SecretDeMotDePasse(const core::TypeMotDePasseCrypte& AMotDePasse) {
  return platform::EnMinuscules(core::MotDePasseCrypteVersChaine(AMotDePasse));
}

// For a login nobody holds: the challenge then reads as one under a real
// password, which no one can give.
String SecretAleatoire() {
  uint8_t octets[16];
  platform::OctetsAleatoires(octets, sizeof octets);
  return platform::U16(platform::EnHexa(octets, sizeof octets));
}

// ---- connection tokens

bool JetonDuGenre(TypeUtilisateur AGenre, Cardinal AJeton) {
  switch (AGenre) {
    case TypeUtilisateur::Professeur: return JetonDeProfesseur(AJeton);
    case TypeUtilisateur::Responsable: return JetonDeResponsable(AJeton);
    case TypeUtilisateur::Eleve: return JetonDEleve(AJeton);
    case TypeUtilisateur::MaitreDeStage: return JetonDeMaitreDeStage(AJeton);
    case TypeUtilisateur::Inspecteur: return JetonDInspecteur(AJeton);
    case TypeUtilisateur::Personnel: return JetonDePersonnel(AJeton);
  }
  return false;
}

// A token serves only a user that is there (its creator does not check).
bool UtilisateurExiste(TBaseXiVlq& base, TypeUtilisateur AGenre, Cardinal ANumero) {
  const auto existe = [ANumero](const auto* ATable) { return ATable && ATable->Existe(ANumero); };
  switch (AGenre) {
    case TypeUtilisateur::Professeur: return EstProfesseurReel(base, ANumero);
    case TypeUtilisateur::Responsable: return existe(base.XiResponsable());
    case TypeUtilisateur::Eleve: return existe(base.XiEleve());
    case TypeUtilisateur::MaitreDeStage: return existe(base.XiMaitreDeStage());
    case TypeUtilisateur::Inspecteur: return existe(base.XiInspecteurPedagogique());
    case TypeUtilisateur::Personnel: return existe(base.XiPersonnel());
  }
  return false;
}

// The token of an accepted "Identifiant" and its user; 0 for none.
Cardinal JetonUtilisable(TBaseXiVlq& ABase, TypeUtilisateur AGenre, Cardinal AJeton, Cardinal AUtilisateur) {
  if (AJeton == 0 || !JetonEnCoursDeValidite(AJeton) || !JetonDuGenre(AGenre, AJeton)) return 0;
  const Cardinal utilisateur = NumeroUtilisateurDuJeton(AJeton);
  if (utilisateur == 0 || (AUtilisateur != 0 && utilisateur != AUtilisateur) ||
      !UtilisateurExiste(ABase, AGenre, utilisateur))
    return 0;
  return utilisateur;
}

// "ConnexionENT&&" and a number, or in CAS mode the number alone; 0 when
// the text names no token.
Cardinal NumeroDeJetonDeLIdentifiant(StringView AIdentifiant, bool ACAS) {
  StringView nombre = AIdentifiant;
  if (!ACAS) {
    const size_t separateur = AIdentifiant.find(u"&&");
    if (separateur == StringView::npos || AIdentifiant.substr(0, separateur) != u"ConnexionENT") return 0;
    nombre = AIdentifiant.substr(separateur + 2);
  }
  if (nombre.empty() || nombre.size() > 10) return 0;
  uint64_t n = 0;
  for (char16_t c : nombre) {
    if (c < u'0' || c > u'9') return 0;
    n = n * 10 + static_cast<uint64_t>(c - u'0');
  }
  return n <= UINT32_MAX ? static_cast<Cardinal>(n) : 0;
}

String SecretDeJeton(Cardinal AJeton) { return platform::EnMinuscules(TexteDuJeton(AJeton)); }

// ---- the answer's blocks

// The workspace's marking, first of the answer, when it is complete.
void BlocMarquage(TNoeudXml AReponse, const TypeMarquageXiti& AMarquage) {
  if (!MarquageXitiComplet(AMarquage)) return;
  const TNoeudXml bloc = TXmlDonneesProduit::CreerCategorie(AReponse, u"ParametresMarquageXiti", -1, -1);
  TXmlDonneesProduit::CreerCardinal(bloc, u"ID_COLLECTIVITE", static_cast<Cardinal>(AMarquage.ID_COLLECTIVITE));
  TXmlDonneesProduit::CreerCardinal(bloc, u"ID_PROJET", static_cast<Cardinal>(AMarquage.ID_PROJET));
  TXmlDonneesProduit::CreerCardinal(bloc, u"ID_ETAB", static_cast<Cardinal>(AMarquage.ID_ETAB));
  TXmlDonneesProduit::CreerCardinal(bloc, u"ID_PLATEFORME", static_cast<Cardinal>(AMarquage.ID_PLATEFORME));
  TXmlDonneesProduit::CreerCardinal(bloc, u"ID_PROFIL", static_cast<Cardinal>(AMarquage.ID_PROFIL));
  TXmlDonneesProduit::CreerString(bloc, u"ID_PERSO", AMarquage.ID_PERSO);
}

void OngletInactif(TNoeudXml AReponse, int AOnglet) {
  TXmlDonneesProduit::CreerCategorie(AReponse, u"OngletInactif", AOnglet, -1);
}

void Acces(TNoeudXml AReponse, TypeAccesRefuse AGenre) {
  TXmlDonneesProduit::CreerCategorie(AReponse, u"Acces", static_cast<Integer>(AGenre), -1);
}

bool OngletPublie(TBaseXiVlq& ABase, E AGenreEspace, int AOnglet) {
  return TVlqHttpDivers::Table(ABase).GetOngletPublie(web::protocol::EspaceDeBureau(AGenreEspace), Onglet(AOnglet));
}

// Parents and students: the tabs of the mobile space, from the desktop one.
void BlocMobile(TBaseXiVlq& ABase, TNoeudXml AReponse, E AEspaceDeBureau) {
  const TNoeudXml mobile = TXmlDonneesProduit::CreerCategorie(AReponse, u"Mobile", -1, -1);
  for (int onglet : {16, 17, 12, 10}) {
    if (!OngletPublie(ABase, AEspaceDeBureau, onglet)) continue;
    if (onglet == 17) {
      TXmlDonneesProduit::CreerCategorie(mobile, u"Onglet", 47, -1);
      TXmlDonneesProduit::CreerCategorie(mobile, u"Onglet", 48, -1);
    } else {
      TXmlDonneesProduit::CreerCategorie(mobile, u"Onglet", onglet, -1);
    }
  }
}

void OngletsInactifsParDefaut(TNoeudXml AReponse, bool ACAS) {
  if (ACAS) OngletInactif(AReponse, 21);
  OngletInactif(AReponse, 32);
  OngletInactif(AReponse, 54);
}

void BlocEmail(TBaseXiVlq& ABase, TNoeudXml AReponse, bool AAvecEnvoi) {
  const TNoeudXml bloc = TXmlDonneesProduit::CreerCategorie(AReponse, u"EnvoiEmailEtablissement", -1, -1);
  if (!AAvecEnvoi) return;
  const String webmaster = TVlqHttpDivers::GetEmailWebmaster(ABase);
  const String secretariat = TVlqHttpDivers::GetEmailSecretariat(ABase);
  TXmlDonneesProduit::CreerBoolean(bloc, u"AvecEnvoiEmailEtablissement", !webmaster.empty() || !secretariat.empty());
  TXmlDonneesProduit::CreerString(bloc, u"Webmaster", webmaster);
  TXmlDonneesProduit::CreerString(bloc, u"Secretariat", secretariat);
}

void BlocTelechargement(TBaseXiVlq& ABase, TNoeudXml AReponse, bool AUtilisable) {
  const TNoeudXml bloc = TXmlDonneesProduit::CreerCategorie(AReponse, u"TelechargementJqClient", -1, -1);
  if (!AUtilisable) return;
  auto& table = TVlqHttpDivers::Table(ABase);
  TXmlDonneesProduit::CreerBoolean(bloc, u"AvecTelechargementJqClient", true);
  TXmlDonneesProduit::CreerString(bloc, u"Lien", web::pages::UrlTelechargementClient());
  TXmlDonneesProduit::CreerString(bloc, u"AdresseServeur", table.GetAdresseExterne());
  TXmlDonneesProduit::CreerString(bloc, u"PortTCP", table.GetPortExterne());
}

// The brevet record: the student's last class is a final-year class that publishes it.
bool QualifiePourBrevet(TBaseXiVlq& base, Cardinal AEleve) {
  if (!base.RequetesEleve() || !base.XiClasse()) return false;
  const Cardinal classe = base.RequetesEleve()->NumeroDerniereClasseDeLEleveNumero(AEleve);
  if (classe == 0 || !base.XiClasse()->Existe(classe)) return false;
  return business::people::TClasse::EstDeNiveau(classe, model::assessment::TypeEnumereLibelleNiveauParDefaut::NiveauTroisieme) &&
         base.XiClasse()->Get(classe).PublierBrevet;
}

core::TDateTime Maintenant() { return platform::HorlogeCourante().Maintenant(); }
core::TDateTime Aujourdhui() { return static_cast<core::TDateTime>(static_cast<int64_t>(Maintenant())); }

// What the session queues to record the connection.
void EnregistrerConnexion(TNoeudXml AParametres, const web::protocol::TLiaisonXml& ALiaison, Cardinal ANumero,
                          Integer AGenre, bool AAvecHeure) {
  TXmlDonneesProduit::CreerNoeud(ALiaison, AParametres, u"Ressource", ANumero, AGenre);
  TXmlDonneesProduit::CreerDateTime(AParametres, u"DerniereConnexion", AAvecHeure ? Maintenant() : Aujourdhui(),
                                    AAvecHeure);
}

const web::protocol::TLiaisonXml& Liaison(web::pages::TypeLiaisonXml AGenre) { return web::pages::LiaisonXml(AGenre); }

// One authentication under way, outside any page's call: the served base.
struct TConnexion {
  const web::pages::TContexteAppel& Appel;
  TBaseXiVlq& Base;
  TNoeudXml Reponse;
  TNoeudXml Parametres;
  E Espace;
  bool CAS;
  String Secret;
  String CleAES;
  Cardinal Numero;
  Integer GenreConnexion = 0;

  void Cle() const {
    TXmlDonneesProduit::CreerString(Reponse, u"Cle",
                                    web::protocol::CrypterParametre(CleAES, Secret, false, web::protocol::kModeRijndaelUtf8));
  }
  bool EmailPublie() const { return OngletPublie(Base, Espace, 54); }
};

// ---- parents and students

bool AuthentifierResponsable(const TConnexion& c) {
  using namespace web::pages;
  const auto eleves =
      business::people::TListeRelationEleveResponsable::GetListeElevesDeResponsablePourEspace(c.Numero);
  if (eleves.empty()) {
    Acces(c.Reponse, TypeAccesRefuse::SansElevesVisibles);
    return false;
  }
  const TNoeudXml parent = TXmlDonneesResponsable::CreerNoeud(c.Reponse, u"Ressource", c.Numero);
  bool avecPilier = false, avecBrevet = false;
  for (Cardinal eleve : eleves) {
    const TNoeudXml n =
        TXmlDonneesEleve::CreerNoeud(parent, u"Ressource", eleve, 4, web::protocol::kLibelleCourant, web::protocol::kPositionTable);
    listes::ClasseEtGroupesDEleve(c.Appel, n, eleve, E::Espace_Parent);
    listes::PeriodesDEleve(c.Appel, n, eleve, c.Espace);
    avecPilier = listes::PiliersDEleve(c.Appel, n, eleve, c.Espace) || avecPilier;
    avecBrevet = avecBrevet || QualifiePourBrevet(c.Base, eleve);
  }
  c.Cle();
  if (EstMobile(c.Espace)) BlocMobile(c.Base, c.Reponse, E::Espace_Parent);
  if (!avecPilier) OngletInactif(c.Reponse, 45);
  if (!avecBrevet) OngletInactif(c.Reponse, 34);
  OngletsInactifsParDefaut(c.Reponse, c.CAS);
  BlocEmail(c.Base, c.Reponse, c.EmailPublie());
  EnregistrerConnexion(c.Parametres, Liaison(TypeLiaisonXml::Responsable), c.Numero, 5, false);
  return true;
}

bool AuthentifierEleve(const TConnexion& c) {
  using namespace web::pages;
  if (EstMobile(c.Espace)) BlocMobile(c.Base, c.Reponse, E::Espace_Eleve);
  const TNoeudXml eleve = TXmlDonneesEleve::CreerNoeud(c.Reponse, u"Ressource", c.Numero, 4);
  const TNoeudXml n =
      TXmlDonneesEleve::CreerNoeud(eleve, u"Ressource", c.Numero, 4, web::protocol::kLibelleCourant, web::protocol::kPositionTable);
  listes::ClasseEtGroupesDEleve(c.Appel, n, c.Numero, E::Espace_Eleve);
  const bool avecPilier = listes::PiliersDEleve(c.Appel, n, c.Numero, c.Espace);
  listes::PeriodesDEleve(c.Appel, n, c.Numero, c.Espace);
  c.Cle();
  if (!avecPilier) OngletInactif(c.Reponse, 45);
  if (!QualifiePourBrevet(c.Base, c.Numero)) OngletInactif(c.Reponse, 34);
  OngletsInactifsParDefaut(c.Reponse, c.CAS);
  BlocEmail(c.Base, c.Reponse, c.EmailPublie());
  EnregistrerConnexion(c.Parametres, Liaison(TypeLiaisonXml::Eleve), c.Numero, 0, false);
  return true;
}

// ---- internship tutors

// The tutor, his interns (each with the classes and groups of the students'
// space and the notation periods of this one) and his company's name. A
// tutor without interns is accepted.
bool AuthentifierMaitreDeStage(const TConnexion& c) {
  using namespace web::pages;
  using business::people::TChaineMaitreDeStage;
  const String nom =
      TChaineMaitreDeStage::StrNomEtPrenoms(c.Numero, model::queries::TypeModeNomEtPrenom::MNP_Nom_Prenom, false);
  const TNoeudXml tuteur = TXmlDonneesMaitreDeStage::CreerNoeud(c.Reponse, u"Ressource", c.Numero, -1, nom);
  for (Cardinal eleve : business::people::TRelationStageMaitreDeStage::GetListeELeveDeMaitreDeStage(c.Numero)) {
    const TNoeudXml n = TXmlDonneesEleve::CreerNoeud(tuteur, u"Ressource", eleve, 4, web::protocol::kLibelleCourant,
                                                     web::protocol::kPositionTable);
    listes::ClasseEtGroupesDEleve(c.Appel, n, eleve, E::Espace_Eleve);
    listes::PeriodesDEleve(c.Appel, n, eleve, c.Espace);
  }
  TXmlDonneesProduit::CreerString(
      c.Reponse, u"Information",
      business::people::StrRaisonSocialeEntrepriseNumero(c.Base.XiMaitreDeStage()->Get(c.Numero).NumeroEntreprise));
  c.Cle();
  OngletsInactifsParDefaut(c.Reponse, c.CAS);
  BlocEmail(c.Base, c.Reponse, c.EmailPublie());
  EnregistrerConnexion(c.Parametres, Liaison(TypeLiaisonXml::MaitreDeStage), c.Numero, 0, false);
  return true;
}

// ---- teachers

// The teacher's rights profile: its article number and its Ident.
struct TProfil {
  Cardinal Numero = 0;
  Cardinal Ident = 0;
};

TProfil ProfilDeProfesseur(TBaseXiVlq& base, Cardinal AProfesseur) {
  TProfil p;
  if (!base.XiProfesseur() || !base.XiAutorisationProfesseur()) return p;
  p.Numero = base.XiProfesseur()->Get(AProfesseur).NumeroAutorisation;
  if (p.Numero != 0 && base.XiAutorisationProfesseur()->Existe(p.Numero))
    p.Ident = base.XiAutorisationProfesseur()->Get(p.Numero).Ident;
  return p;
}

// The tab's node in the teacher space marks it "NonPublie" for the profile.
bool NonPubliePourProfil(TBaseXiVlq& ABase, int AOnglet, const TProfil& AProfil) {
  const Cardinal noeud = TVlqHttpDivers::Table(ABase).GetOnglet(E::Espace_Professeur, Onglet(AOnglet));
  return noeud != 0 && TVlqHttpDivers::GetBooleenPublication(ABase, noeud, u"NonPublie", AProfil.Ident);
}

bool OngletAccordeAuProfil(TBaseXiVlq& ABase, int AOnglet, const TProfil& AProfil) {
  auto* autorisations = ABase.RequetesAutorisation();
  if (!model::queries::TRequetesAutorisation::EstUnOngletSoumisAAutorisation(Onglet(AOnglet))) return true;
  return autorisations &&
         autorisations->LeProfesseurAAccesALOnglet(model::queries::TNumeroProfil(AProfil.Numero), Onglet(AOnglet));
}

void AutorisationsDeProfesseur(TBaseXiVlq& ABase, TNoeudXml APere, Cardinal AProfesseur) {
  auto* r = ABase.RequetesAutorisation();
  const TNoeudXml a = TXmlDonneesProduit::CreerCategorie(APere, u"Autorisations", -1, -1);
  using Q = bool (model::queries::TRequetesAutorisation::*)(Cardinal);
  const std::pair<const char16_t*, Q> questions[] = {
      {u"AssistantSaisieAppreciations", &model::queries::TRequetesAutorisation::LeProfesseurAutoriseAUtiliserAssistantDeSaisie},
      {u"AvecSaisieAbsenceOuverte", &model::queries::TRequetesAutorisation::LeProfesseurAutoriseASaisirAbsencesOuvertes},
      {u"AvecSaisieHorsCours", &model::queries::TRequetesAutorisation::LeProfesseurAutoriseASaisirAbsencesHorsDeSesCours},
      {u"AvecSaisieSurGrille", &model::queries::TRequetesAutorisation::LeProfesseurAutoriseASaisirSurGrille},
      {u"AvecSaisieExclusion", &model::queries::TRequetesAutorisation::LeProfesseurAutoriseASaisirExclusion},
      {u"AvecSaisiePunition", &model::queries::TRequetesAutorisation::LeProfesseurAutoriseASaisirAutrePunition},
      {u"AvecSaisieItems", &model::queries::TRequetesAutorisation::LeProfesseurPeutValiderLesItems},
      {u"AvecValidationCompetences", &model::queries::TRequetesAutorisation::LeProfesseurPeutValiderLesCompetences},
  };
  for (const auto& [nom, question] : questions) TXmlDonneesProduit::CreerBoolean(a, nom, r && (r->*question)(AProfesseur));
}

// The previous connection: the first 19 characters of the stored web settings.
std::optional<core::TDateTime> DerniereConnexionDeProfesseur(TBaseXiVlq& ABase, Cardinal AProfesseur) {
  const String parametres = ABase.XiProfesseur()->Get(AProfesseur).ParametresInternet;
  core::TDateTime date = 0;
  if (parametres.size() < 19 || !web::protocol::TexteEnDateHeure(StringView(parametres).substr(0, 19), date))
    return std::nullopt;
  return date;
}

// Leaves in AOnglets the tabs that stay active; writes the others inactive
// when AEcrire.
void AppliquerRegleOnglets(const TConnexion& c, const TProfil& AProfil, std::set<int>& AOnglets, bool AEcrire) {
  auto& table = TVlqHttpDivers::Table(c.Base);
  for (Cardinal g : table.GenresOnglets(E::Espace_Professeur, false, true)) {
    const int onglet = static_cast<int>(g);
    if (model::shared::TTypeGenresOngletInternet::EstUnOngletGeneral(Onglet(onglet))) continue;
    const bool actif = AOnglets.count(onglet) && !NonPubliePourProfil(c.Base, onglet, AProfil) &&
                       OngletAccordeAuProfil(c.Base, onglet, AProfil) &&
                       (c.GenreConnexion != 1 || onglet == 28 || onglet == 29) && (!c.CAS || onglet != 21);
    if (actif) continue;
    if (AEcrire) OngletInactif(c.Reponse, onglet);
    AOnglets.erase(onglet);
  }
}

bool AuthentifierProfesseur(const TConnexion& c) {
  using namespace web::pages;
  auto* autorisations = c.Base.RequetesAutorisation();
  if (!autorisations || !autorisations->ProfesseursAutoriseASaisir(c.Numero)) {
    Acces(c.Reponse, TypeAccesRefuse::SaisieInterdite);
    return false;
  }
  const TProfil profil = ProfilDeProfesseur(c.Base, c.Numero);
  const String libelle = business::people::TProfesseur::StrProfesseur(c.Numero, true, true);
  const TNoeudXml prof = TXmlDonneesProfesseur::CreerNoeud(c.Reponse, u"Ressource", c.Numero, 3, libelle);
  const TNoeudXml n = TXmlDonneesProfesseur::CreerNoeud(prof, u"Ressource", c.Numero, 3, libelle);
  AutorisationsDeProfesseur(c.Base, n, c.Numero);
  std::set<int> onglets = listes::OngletsDeProfesseur(c.Appel, n, c.Numero, c.Espace);
  c.Cle();
  if (const auto derniere = DerniereConnexionDeProfesseur(c.Base, c.Numero))
    TXmlDonneesProduit::CreerDateTime(c.Reponse, u"DerniereConnexion", *derniere, true);
  const bool mobile = EstMobile(c.Espace);
  if (mobile) {
    const TNoeudXml bloc = TXmlDonneesProduit::CreerCategorie(c.Reponse, u"Mobile", -1, -1);
    for (int onglet : {16, 10, 29})
      if (!NonPubliePourProfil(c.Base, onglet, profil) && OngletAccordeAuProfil(c.Base, onglet, profil))
        TXmlDonneesProduit::CreerCategorie(bloc, u"Onglet", onglet, -1);
  }
  AppliquerRegleOnglets(c, profil, onglets, !mobile);
  BlocTelechargement(c.Base, c.Reponse, !NonPubliePourProfil(c.Base, 33, profil));
  BlocEmail(c.Base, c.Reponse, !NonPubliePourProfil(c.Base, 54, profil));
  if (c.GenreConnexion == 1 && !onglets.count(28) && !onglets.count(29)) {
    Acces(c.Reponse, TypeAccesRefuse::SansSaisieEnConnexionRestreinte);
    return false;
  }
  if (onglets.empty()) {
    Acces(c.Reponse, TypeAccesRefuse::SansOnglet);
    return false;
  }
  EnregistrerConnexion(c.Parametres, Liaison(TypeLiaisonXml::Professeur), c.Numero, -1, true);
  return true;
}

// ---- inspectors and staff

bool AuthentifierInspecteur(const TConnexion& c) {
  using namespace web::pages;
  c.Cle();
  const TNoeudXml inspecteur = TXmlDonneesInspecteurPedagogique::CreerNoeud(c.Reponse, u"Ressource", c.Numero);
  const bool avecConsultation = listes::DisciplinesEtProfesseursDInspecteur(c.Appel, inspecteur, c.Numero, c.Espace);
  if (!avecConsultation) {
    TNoeudXml reponse = c.Reponse;
    for (const auto& nom : {u"Cle", u"Ressource"})
      for (const auto& e : reponse.Enfants(nom)) reponse.SupprimerEnfant(e);
    Acces(c.Reponse, TypeAccesRefuse::RienAConsulter);
  }
  OngletsInactifsParDefaut(c.Reponse, c.CAS);
  BlocEmail(c.Base, c.Reponse, c.EmailPublie());
  EnregistrerConnexion(c.Parametres, Liaison(TypeLiaisonXml::InspecteurPedagogique), c.Numero, -1, false);
  return avecConsultation;
}

// The staff member's web rights, from the profile the row names; none
// without a profile.
model::shared::TypeRubriqueAutorisation DroitsDePersonnel(TBaseXiVlq& base, Cardinal APersonnel) {
  if (!base.XiPersonnel() || !base.XiAutorisationPersonnel()) return {};
  const Cardinal profil = base.XiPersonnel()->Get(APersonnel).NumeroAutorisation;
  if (profil == 0 || !base.XiAutorisationPersonnel()->Existe(profil)) return {};
  return base.XiAutorisationPersonnel()->Get(profil).Autorisations[model::shared::TypeModeConnectionPersonnel::MCP_Net];
}

bool AuthentifierPersonnel(const TConnexion& c) {
  using namespace web::pages;
  c.Cle();
  const auto droits = DroitsDePersonnel(c.Base, c.Numero);
  if (!droits.SaisieAutorisee) {
    Acces(c.Reponse, TypeAccesRefuse::SaisieInterdite);
    return false;
  }
  const TNoeudXml personnel = TXmlDonneesPersonnel::CreerNoeud(c.Reponse, u"Ressource", c.Numero);
  const TNoeudXml n = TXmlDonneesPersonnel::CreerNoeud(personnel, u"Ressource", c.Numero);
  const TNoeudXml a = TXmlDonneesProduit::CreerCategorie(n, u"Autorisations", -1, -1);
  // The base parameter of open absence entry is not stored yet: closed.
  TXmlDonneesProduit::CreerBoolean(a, u"AvecSaisieAbsenceOuverte", false);
  TXmlDonneesProduit::CreerBoolean(a, u"AvecSaisieHorsCours", true);
  TXmlDonneesProduit::CreerBoolean(a, u"AvecSaisieSurGrille", !droits.AutAbsence.SaisieSimplifiee_FeuilleAppel);
  TXmlDonneesProduit::CreerBoolean(a, u"AvecSaisieExclusion", true);
  TXmlDonneesProduit::CreerBoolean(a, u"AvecSaisiePunition", false);
  listes::Classes(c.Appel, TXmlDonneesProduit::CreerCategorie(n, u"Onglet", 16, -1), c.Espace);
  listes::ClasseEtGroupes(c.Appel, TXmlDonneesProduit::CreerCategorie(n, u"Professeur", 0, 0, u"Tous les professeurs"),
                          c.Espace);
  for (Cardinal prof : business::people::TProfesseur::GetListeProfesseurs()) {
    if (!EstProfesseurReel(c.Base, prof)) continue;
    listes::ClassesEtGroupesDeProfesseur(c.Appel, TXmlDonneesProfesseur::CreerNoeud(n, u"Professeur", prof, 3), prof,
                                         c.Espace);
  }
  if (!droits.AutAbsence.AutoriserSaisie_FeuilleAppel) OngletInactif(c.Reponse, 29);
  if (!droits.AutVieEtablissement.ConsulterActualites) OngletInactif(c.Reponse, 8);
  if (!droits.AutVieEtablissement.ConsulterAgenda) OngletInactif(c.Reponse, 9);
  if (!droits.AutVieEtablissement.ConsulterMenus) OngletInactif(c.Reponse, 10);
  OngletsInactifsParDefaut(c.Reponse, c.CAS);
  BlocTelechargement(c.Base, c.Reponse, OngletPublie(c.Base, c.Espace, 33));
  BlocEmail(c.Base, c.Reponse, c.EmailPublie());
  EnregistrerConnexion(c.Parametres, Liaison(TypeLiaisonXml::Personnel), c.Numero, -1, false);
  return true;
}

}  // namespace

bool THttpIdentification::Identification(TNoeudXml ANoeud, TNoeudXml ANoeudParametres, TypeGenreEspace AGenreEspace,
                                         StringView AChallenge, Cardinal& ANumeroAccesUtilisateur,
                                         Cardinal& ANumeroConnexionENT, bool A_CAS, StringView) {
  ANumeroAccesUtilisateur = 0;
  ANumeroConnexionENT = 0;
  const auto genre = UtilisateurDeLEspace(AGenreEspace);
  if (!genre) return false;
  // The login steps come from the session's protocol, outside any page's call.
  TBaseXiVlq& base = web::pages::BaseServie();
  String identifiant;
  TXmlDonneesProduit::GetString(identifiant, ANoeudParametres, u"Identifiant");
  // A token that cannot serve here (out of date, of another kind, unknown)
  // is ignored: the text is then tried as a login.
  const Cardinal jeton = NumeroDeJetonDeLIdentifiant(identifiant, A_CAS);
  const Cardinal utilisateurDuJeton = JetonUtilisable(base, *genre, jeton, 0);
  String secret;
  if (utilisateurDuJeton != 0) {
    ANumeroConnexionENT = jeton;
    ANumeroAccesUtilisateur = utilisateurDuJeton;
    secret = SecretDeJeton(jeton);
  } else {
    const Cardinal numero = NumeroDeLogin(base, *genre, core::ChaineVersLoginCrypte(identifiant));
    const auto motDePasse = MotDePasse(base, *genre, numero);
    ANumeroAccesUtilisateur = motDePasse ? numero : 0;
    secret = motDePasse ? SecretDeMotDePasse(*motDePasse) : SecretAleatoire();
  }
  TXmlDonneesProduit::CreerCategorie(ANoeud, u"Challenge", -1, 0,
                                     web::protocol::CrypterParametre(AChallenge, secret, true, web::protocol::kModeRijndaelUtf8));
  return true;
}

bool THttpIdentification::Authentification(TNoeudXml ANoeud, TNoeudXml ANoeudParametres, TypeGenreEspace AGenreEspace,
                                           StringView AChallenge, StringView ACleAES, Cardinal ANumeroAccesUtilisateur,
                                           Cardinal ANumeroConnexionENT, bool AModeCAS, bool AMotDePasseAdmis) {
  const auto genre = UtilisateurDeLEspace(AGenreEspace);
  if (!genre) return false;
  String preuve;
  TXmlDonneesProduit::GetString(preuve, ANoeudParametres, u"Challenge");
  const web::pages::TContexteAppel appel = web::pages::ContexteHorsAppel();
  TConnexion c{appel, appel.Base, ANoeud, ANoeudParametres, AGenreEspace, AModeCAS, {}, String(ACleAES),
               ANumeroAccesUtilisateur};
  if (*genre == TypeUtilisateur::Professeur) TXmlDonneesProduit::GetGenre(c.GenreConnexion, ANoeudParametres, u"Connexion");
  bool authentifie = false;
  if (ANumeroConnexionENT != 0) {
    // The token must still serve, here, for the user the identification gave.
    if (c.Numero != 0 && JetonUtilisable(c.Base, *genre, ANumeroConnexionENT, c.Numero) == c.Numero &&
        !AChallenge.empty()) {
      c.Secret = SecretDeJeton(ANumeroConnexionENT);
      authentifie = web::protocol::DecrypterParametre(preuve, c.Secret, true, web::protocol::kModeRijndaelUtf8) == AChallenge;
    }
  } else if (const auto motDePasse = MotDePasse(c.Base, *genre, c.Numero);
             AMotDePasseAdmis && motDePasse && !AChallenge.empty()) {
    c.Secret = SecretDeMotDePasse(*motDePasse);
    authentifie = web::protocol::DecrypterParametre(preuve, c.Secret, true, web::protocol::kModeRijndaelUtf8) == AChallenge;
  }
  if (!authentifie) {
    Acces(ANoeud, TypeAccesRefuse::MotDePasse);
    return false;
  }
  if (ANumeroConnexionENT != 0) {
    // One use: the token goes as soon as it has proved the user.
    if (!EstMobile(AGenreEspace)) BlocMarquage(ANoeud, MarquageXitiDuJeton(ANumeroConnexionENT));
    SupprimerJeton(ANumeroConnexionENT);
  }
  switch (*genre) {
    case TypeUtilisateur::Professeur: return AuthentifierProfesseur(c);
    case TypeUtilisateur::Responsable: return AuthentifierResponsable(c);
    case TypeUtilisateur::Eleve: return AuthentifierEleve(c);
    case TypeUtilisateur::Inspecteur: return AuthentifierInspecteur(c);
    case TypeUtilisateur::Personnel: return AuthentifierPersonnel(c);
    case TypeUtilisateur::MaitreDeStage: return AuthentifierMaitreDeStage(c);
  }
  return false;
}

void InscrireEtapesConnexion(web::protocol::TypeContexteSessionUtilisateur& AContexte) {
  AContexte.Identification = [](web::protocol::TypeAppelIdentification& a) {
    return THttpIdentification::Identification(a.Reponse, a.Requete, a.GenreEspace, a.Challenge,
                                               a.NumeroAccesUtilisateur, a.NumeroConnexionENT, a.AuthentificationCAS,
                                               a.IdentifiantCAS);
  };
  AContexte.Authentification = [](web::protocol::TypeAppelIdentification& a) {
    return THttpIdentification::Authentification(a.Reponse, a.Requete, a.GenreEspace, a.Challenge, a.CleAES,
                                                 a.NumeroAccesUtilisateur, a.NumeroConnexionENT, a.AuthentificationCAS,
                                                 a.MotDePasseAdmis);
  };
}

}  // namespace web::session
