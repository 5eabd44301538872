#include "web/session/JetonsConnexionENT.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "business/people/VlqProfesseur.h"
#include "business/people/VlqRelationEleveResponsable.h"
#include "business/people/VlqResponsable.h"
#include "core/Encodage.h"
#include "core/Type_LoginCrypte.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "platform/Collation.h"
#include "platform/ContexteProcessus.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "web/pages/ContexteAppel.h"
#include "web/protocol/ParametresENT.h"

namespace web::session {

using core::Cardinal;
using core::String;
using core::StringView;
using T = TypeJetonconnectionUtilisateurENT;
using U = TypeUtilisateurInternet;

namespace {

int Signe(double ADifference) { return ADifference < 0 ? -1 : ADifference > 0 ? 1 : 0; }

int ComparerTextes(const T& a, const T& b) { return platform::ComparerSansCasse(a.Jeton, b.Jeton); }
// Newest first.
int ComparerDates(const T& a, const T& b) { return Signe(b.DateDeCreationDuJeton - a.DateDeCreationDuJeton); }

}  // namespace

TXiJetonconnectionUtilisateurENT::TXiJetonconnectionUtilisateurENT() {
  FIndexParUtilisateur = CreerIndex(false, [](const T& a, const T& b) {
    if (a.Utilisateur != b.Utilisateur) return a.Utilisateur < b.Utilisateur ? -1 : 1;
    if (const int c = ComparerDates(a, b)) return c;
    return ComparerTextes(a, b);
  });
  FIndexParJeton = CreerIndex(true, ComparerTextes);
  FIndexParDate = CreerIndex(false, ComparerDates);
}

TXiJetonconnectionUtilisateurENT& TableJetonsConnexionENT() {
  static TXiJetonconnectionUtilisateurENT table;
  static const platform::EnregistrementEtat enregistrement("web.session.JetonsConnexionENT", [] { table.Clear(); });
  return table;
}

namespace {

constexpr char16_t kPrefixeConnexion[] = u"ConnexionENT&&";

TXiJetonconnectionUtilisateurENT& Table() { return TableJetonsConnexionENT(); }
const T* Jeton(Cardinal ANumero) { return Table().Lire(ANumero); }

core::TDateTime Maintenant() { return platform::HorlogeCourante().Maintenant(); }

// Whole seconds between the creation and now, on the millisecond (a date is
// a fraction of a day: 10:05:00 minus 10:00:00 must not read 299.999 s).
int64_t SecondesDepuis(core::TDateTime ACreation) {
  const int64_t ms = std::llround((Maintenant() - ACreation) * 86400000.0);
  return std::llabs(ms) / 1000;
}

bool Perime(const T& AJeton) { return SecondesDepuis(AJeton.DateDeCreationDuJeton) >= kDureeValiditeJetonSecondes; }

// The tokens no test accepts any more go; a younger one always stays. The
// table holds the tokens of the last few minutes only: a walk is enough.
void BalayerJetonsPerimes() {
  for (Cardinal n : Table().NumerosArticles()) {
    const T* jeton = Jeton(n);
    if (jeton && Perime(*jeton)) Table().DetruireArticle(n);
  }
}

String GenererTexteJeton() {
  return core::TCustomCodage::GetRandomString(8, false, true, true) +
         core::TCustomCodage::GetRandomString(8, false, true, true);
}

bool CreerJeton(Cardinal ANumeroUtilisateur, U AGenre, const TypeMarquageXiti& AMarquage, String& ATexte,
                Cardinal& ANumeroJeton) {
  T jeton;
  jeton.Jeton = GenererTexteJeton();
  jeton.Utilisateur = AGenre;
  jeton.NumeroArticleUtilisateur = ANumeroUtilisateur;
  jeton.DateDeCreationDuJeton = Maintenant();
  jeton.MarquageXiti = AMarquage;
  const auto* article = Table().Creer(jeton);
  if (!article) {
    ANumeroJeton = 0;
    return false;
  }
  ANumeroJeton = article->FNumero;
  ATexte = kPrefixeConnexion + platform::U16(std::to_string(ANumeroJeton)) + u"##" + jeton.Jeton;
  return true;
}

String MotDuGenre(U AGenre) {
  switch (AGenre) {
    case U::UProfesseur:
      return u"Professeur";
    case U::UResponsable:
      return u"Responsable";
    case U::UEleve:
      return u"Eleve";
    case U::UMaitreDeStage:
      return u"MaitreDeStage";
    case U::UInspecteur:
      return u"Inspecteur";
    case U::UPersonnel:
      return u"Personnel";
    default:
      return u"";
  }
}

// The ENT road: the sweep, the search, the token.
String CreerJetonENT(Cardinal (*AChercher)(StringView), StringView AIdentifiant, U AGenre,
                     const TypeMarquageXiti& AMarquage, const char16_t* AErreur) {
  BalayerJetonsPerimes();
  const Cardinal utilisateur = AIdentifiant.empty() ? 0 : AChercher(AIdentifiant);
  String texte;
  Cardinal numero = 0;
  if (utilisateur == 0 || !CreerJeton(utilisateur, AGenre, AMarquage, texte, numero)) return AErreur;
  return texte;
}

Cardinal TypeIdentifiant(web::protocol::TypeGenreRessourceENTSvcW AGenre) {
  const auto parametres = web::protocol::ObtenirGestionParametresENT();
  return parametres ? parametres->GetTypeIdentifiantRessourceENT(AGenre) : 0;
}

// The ENT and CAS relays call outside any page's call: the served base.
model::queries::TBaseXiVlq& Base() { return web::pages::BaseServie(); }

// The students of an index key; found only when exactly one.
Cardinal EleveUnique(model::assessment::TXiEleve::TIndex AIndex, const model::assessment::TypeEleve& ACle) {
  const auto trouves = AIndex->TrouverNumeros(ACle, 1);
  return trouves.size() == 1 ? trouves.front() : 0;
}

}  // namespace

Cardinal EleveDeNumeroNational(StringView ANumeroNational) {
  auto* eleves = Base().XiEleve();
  if (!eleves || ANumeroNational.empty()) return 0;
  model::assessment::TypeEleve cle;
  cle.NumeroNational = String(ANumeroNational.substr(0, 13));
  return EleveUnique(eleves->IndexParNumeroNational(), cle);
}

Cardinal EleveDeLoginENT(StringView ALogin) {
  auto* eleves = Base().XiEleve();
  if (!eleves || ALogin.empty()) return 0;
  model::assessment::TypeEleve cle;
  cle.LoginENT = core::ChaineVersLoginCrypte(ALogin);
  return EleveUnique(eleves->IndexParLoginENT(), cle);
}

Cardinal ResponsableDeIdentifiantENT(StringView AIdentifiant) {
  const size_t premier = AIdentifiant.find(u'%');
  if (premier == StringView::npos) return 0;
  const size_t second = AIdentifiant.find(u'%', premier + 1);
  if (second == StringView::npos) return 0;
  const String nom(AIdentifiant.substr(0, premier));
  const String prenom(AIdentifiant.substr(premier + 1, second - premier - 1));
  std::vector<String> numeros;
  for (size_t debut = second + 1; debut <= AIdentifiant.size();) {
    const size_t fin = std::min(AIdentifiant.find(u'%', debut), AIdentifiant.size());
    if (fin > debut) numeros.emplace_back(AIdentifiant.substr(debut, fin - debut));
    debut = fin + 1;
  }
  auto* eleves = Base().XiEleve();
  if (numeros.empty() || !eleves) return 0;
  for (Cardinal parent : business::people::TListeResponsable::GetListeArticlesDeNomEtPrenom(nom, prenom))
    for (Cardinal eleve :
         business::people::TListeRelationEleveResponsable::GetListeElevesDeResponsablePourEspace(parent)) {
      const auto* e = eleves->Lire(eleve);
      if (e && std::find(numeros.begin(), numeros.end(), e->NumeroNational) != numeros.end()) return parent;
    }
  return 0;
}

Cardinal ProfesseurDeIdentifiantENT(StringView AIdentifiant) {
  if (AIdentifiant.empty()) return 0;
  switch (TypeIdentifiant(web::protocol::TypeGenreRessourceENTSvcW::GRE_Professeur)) {
    case 0:
      return business::people::NumeroProfesseurDeNUMEN(String(AIdentifiant));
    case 1:
      return business::people::NumeroProfesseurDeLoginENT(String(AIdentifiant));
    default:
      return 0;
  }
}

Cardinal ResponsableDeIdentifiantENTSelonType(StringView AIdentifiant) {
  if (AIdentifiant.empty()) return 0;
  switch (TypeIdentifiant(web::protocol::TypeGenreRessourceENTSvcW::GRE_Parent)) {
    case 0:
      return ResponsableDeIdentifiantENT(AIdentifiant);
    case 1: {
      auto* requetes = Base().RequetesAuthentifiant();
      return requetes ? requetes->NumeroResponsableDeLoginENT(core::ChaineVersLoginCrypte(AIdentifiant)) : 0;
    }
    default:
      return 0;
  }
}

Cardinal EleveDeIdentifiantENT(StringView AIdentifiant) {
  switch (TypeIdentifiant(web::protocol::TypeGenreRessourceENTSvcW::GRE_Eleve)) {
    case 0:
      return EleveDeNumeroNational(AIdentifiant);
    case 1:
      return EleveDeLoginENT(AIdentifiant);
    default:
      return 0;
  }
}

String CreerJetonProfesseurENT(StringView AIdentifiant, const TypeMarquageXiti& AMarquage) {
  return CreerJetonENT(ProfesseurDeIdentifiantENT, AIdentifiant, U::UProfesseur, AMarquage,
                       u"Erreur Identifiant Professeur");
}

String CreerJetonResponsableENT(StringView AIdentifiant, const TypeMarquageXiti& AMarquage) {
  return CreerJetonENT(ResponsableDeIdentifiantENTSelonType, AIdentifiant, U::UResponsable, AMarquage,
                       u"Erreur Identification Responsable");
}

String CreerJetonEleveENT(StringView AIdentifiant, const TypeMarquageXiti& AMarquage) {
  return CreerJetonENT(EleveDeIdentifiantENT, AIdentifiant, U::UEleve, AMarquage, u"Erreur Identification Eleve");
}

bool CreerJetonUtilisateur(Cardinal ANumeroUtilisateur, U AGenre, const TypeMarquageXiti& AMarquage, String& ATexte,
                           Cardinal& ANumeroJeton) {
  // This road sweeps too: a relay that is the only road must not fill the
  // table with tokens nobody accepts any more.
  BalayerJetonsPerimes();
  if (CreerJeton(ANumeroUtilisateur, AGenre, AMarquage, ATexte, ANumeroJeton)) return true;
  ATexte = u"Erreur Identification " + MotDuGenre(AGenre);
  return false;
}

Cardinal NumeroUtilisateurDuJeton(Cardinal ANumeroJeton) {
  const T* j = Jeton(ANumeroJeton);
  return j ? j->NumeroArticleUtilisateur : 0;
}

String TexteDuJeton(Cardinal ANumeroJeton) {
  const T* j = Jeton(ANumeroJeton);
  return j ? j->Jeton : String();
}

TypeMarquageXiti MarquageXitiDuJeton(Cardinal ANumeroJeton) {
  const T* j = Jeton(ANumeroJeton);
  return j ? j->MarquageXiti : ViderMarquageXiti();
}

TypeMarquageXiti ViderMarquageXiti() { return {}; }

bool MarquageXitiComplet(const TypeMarquageXiti& AMarquage) {
  return AMarquage.ID_COLLECTIVITE > 0 && AMarquage.ID_PROJET > 0 && AMarquage.ID_ETAB > 0 &&
         AMarquage.ID_PLATEFORME > 0 && AMarquage.ID_PROFIL > 0 && !AMarquage.ID_PERSO.empty();
}

bool JetonEnCoursDeValidite(Cardinal ANumeroJeton) {
  const T* j = Jeton(ANumeroJeton);
  return j && !Perime(*j);
}

namespace {
bool JetonDeGenre(Cardinal ANumeroJeton, U AGenre) {
  const T* j = Jeton(ANumeroJeton);
  return j && j->Utilisateur == AGenre;
}
}  // namespace

bool JetonDeProfesseur(Cardinal ANumeroJeton) { return JetonDeGenre(ANumeroJeton, U::UProfesseur); }
bool JetonDeResponsable(Cardinal ANumeroJeton) { return JetonDeGenre(ANumeroJeton, U::UResponsable); }
bool JetonDEleve(Cardinal ANumeroJeton) { return JetonDeGenre(ANumeroJeton, U::UEleve); }
bool JetonDeMaitreDeStage(Cardinal ANumeroJeton) { return JetonDeGenre(ANumeroJeton, U::UMaitreDeStage); }
bool JetonDInspecteur(Cardinal ANumeroJeton) { return JetonDeGenre(ANumeroJeton, U::UInspecteur); }
bool JetonDePersonnel(Cardinal ANumeroJeton) { return JetonDeGenre(ANumeroJeton, U::UPersonnel); }

void SupprimerJeton(Cardinal ANumeroJeton) {
  if (Jeton(ANumeroJeton)) Table().DetruireArticle(ANumeroJeton);
}

}  // namespace web::session
