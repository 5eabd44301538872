#include "business/people/VlqProfesseur.h"

#include <algorithm>
#include <typeinfo>

#include "business/assessment/ServiceVlq_Historique.h"
#include "business/assessment/VlqCours.h"
#include "business/assessment/VlqService.h"
#include "business/people/VlqGroupe.h"
#include "business/people/VlqMatiere.h"
#include "business/people/VlqRelationClasseEleve.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/params/ParametresVLQ_Propriete.h"
#include "model/queries/RequetesVisu_Professeur.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/shared/TableQdr_Commun.h"
#include "objectdb/NetBase.h"
#include "platform/Collation.h"
#include "platform/ContexteProcessus.h"

namespace business::people {

namespace {

using model::assessment::TypeClasse;
using model::queries::TypeModeNomEtPrenom;
using model::shared::TypeProfesseur;
using model::shared::TXiProfesseur;

constexpr size_t kLongueurParametresInternet = 19;

TBaseXiVlq& B(const char* AOperation) { return BaseXiVlqCourante(AOperation); }

const TypeProfesseur* Lire(TBaseXiVlq& ABase, Cardinal ANumero) {
  return ABase.XiProfesseur() && ANumero ? ABase.XiProfesseur()->Lire(ANumero) : nullptr;
}

// The first row at or after the key (cut to the fields' capacities), kept
// when the trimmed names match ignoring case and accents.
Cardinal ProfesseurDe(TBaseXiVlq& ABase, const String& ANom, const String& APrenom) {
  TXiProfesseur* t = ABase.XiProfesseur();
  if (!t) return 0;
  TypeProfesseur cle{};
  cle.Nom = model::shared::TypeChaineCourte30(ANom);
  cle.Prenom = model::shared::TypeChaineCourte16(APrenom);
  return ChercherParLibelle(t, t->IndexParNomEtPrenom(), cle, 2, [&](const TypeProfesseur& r) {
    return LibellesEgaux(r.Nom.TexteSansControle(), ANom) && LibellesEgaux(r.Prenom.TexteSansControle(), APrenom);
  });
}

void AjouterUneFois(TCardinalDynArray& AListe, Cardinal ANumero) {
  if (ANumero != 0 && std::find(AListe.begin(), AListe.end(), ANumero) == AListe.end()) AListe.push_back(ANumero);
}

TCardinalDynArray ServicesDuProfesseur(Cardinal ANumero) {
  TCardinalDynArray services;
  business::assessment::TService::GetListeDesServicesDuProfesseur(ANumero, services);
  return services;
}

// Each course of the teacher read for AChamp, once each, after AListe's.
void AjouterDesCours(TBaseXiVlq& ABase, Cardinal ANumero, Cardinal model::assessment::TypeCours::*AChamp,
                     TCardinalDynArray& AListe) {
  auto* relations = ABase.XiRelationCoursRessource();
  auto* cours = ABase.XiCours();
  if (!relations || !cours || ANumero == 0) return;
  for (Cardinal c : relations->NumerosCoursDeProfesseurNumero(ANumero))
    if (const auto* x = cours->Lire(c)) AjouterUneFois(AListe, x->*AChamp);
}

// The class's team, ascending, each once; empty for a missing class.
TCardinalDynArray EquipeDeLaClasse(TBaseXiVlq& ABase, Cardinal ANumeroClasse) {
  TCardinalDynArray r;
  auto* classes = ABase.XiClasse();
  if (!classes || ANumeroClasse == 0 || !classes->Lire(ANumeroClasse)) return r;
  if (auto* services = ABase.XiService()) {
    model::assessment::TypeService cle{};
    cle.NumeroClasse = ANumeroClasse;
    for (Cardinal s : services->IndexParClasseEtGroupe()->TrouverNumeros(cle, 1))
      r.push_back(services->Lire(s)->NumeroProfesseur);
  }
  if (auto* cours = ABase.XiCours()) {
    model::assessment::TypeCours cle{};
    cle.NumeroClasse = ANumeroClasse;
    for (Cardinal c : cours->IndexParClasseGroupeEtPlace()->TrouverNumeros(cle, 1))
      if (const auto professeurs = business::assessment::ProfesseursDuCoursNumero(c))
        for (Cardinal p : professeurs->Items()) r.push_back(p);
  }
  r.erase(std::remove(r.begin(), r.end(), 0u), r.end());
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

bool EstPrincipalDeLaClasseDeLEleve(TBaseXiVlq& ABase, Cardinal ANumeroProfesseur, Cardinal ANumeroEleve) {
  if (ANumeroProfesseur == 0 || ANumeroEleve == 0 || !ABase.XiClasse()) return false;
  const Cardinal classe = ClasseDeLEleveEntreLesDates(ANumeroEleve, PremiereDateAnnee(ABase), DerniereDateAnnee(ABase));
  return classe != 0 && ABase.XiClasse()->EstProfPrincipalDeLaClasse(classe, ANumeroProfesseur);
}

// Some class of the teacher as first or second principal teacher passes AGarder.
template <class F>
bool EstPrincipal(TBaseXiVlq& ABase, Cardinal ANumeroProfesseur, F&& AGarder) {
  auto* t = ABase.XiClasse();
  if (!t || ANumeroProfesseur == 0) return false;
  TypeClasse cle{};
  cle.NumeroProfPrincipal = cle.NumeroProfPrincipal2 = ANumeroProfesseur;
  for (auto* index : {t->IndexParProfPrincipal(), t->IndexParProfPrincipal2()})
    for (Cardinal n : index->TrouverNumeros(cle, 1))
      if (AGarder(*t->Lire(n))) return true;
  return false;
}

String StrProfesseurDe(TBaseXiVlq& ABase, const TypeProfesseur& AProfesseur, bool AAvecCivilite, bool AAvecPrenom) {
  String r;
  if (AAvecCivilite && AProfesseur.NumeroCivilite && ABase.XiCivilite())
    if (const auto* c = ABase.XiCivilite()->Lire(AProfesseur.NumeroCivilite); c && !c->Nom.empty()) r = c->Nom + u" ";
  r += AProfesseur.Nom.TexteSansControle();
  if (AAvecPrenom) r += u" " + AProfesseur.Prenom.TexteSansControle();
  return r;
}

bool Nomme(const TypeProfesseur& AProfesseur) { return !AProfesseur.Nom.TexteSansControle().empty(); }

// The rows of the index that AGarder keeps, in its order.
template <class F>
TCardinalDynArray Filtrer(const TXiProfesseur& ATable, objectdb::TIndexXi* AIndex, F&& AGarder) {
  TCardinalDynArray r;
  for (Cardinal n : AIndex->NumerosArticles())
    if (AGarder(*ATable.Lire(n))) r.push_back(n);
  return r;
}

TypeProfesseur& Courant(TBaseXiVlq& ABase) { return ABase.XiProfesseur()->ArticleCourant; }

Cardinal NumeroCourant(TBaseXiVlq& ABase) { return ABase.XiProfesseur() ? ABase.XiProfesseur()->NumArticleCourant : 0; }

}  // namespace

// --- TProfesseur

// The key is trimmed too: with trailing blanks an untrimmed key sorts past
// the row it names, and the trimmed comparison would never see it.
bool TProfesseur::Existe(const String& ANom, const String& APrenom) {
  return ProfesseurDe(B("TProfesseur.Existe"), model::shared::Rogner(ANom), model::shared::Rogner(APrenom)) != 0;
}

Cardinal TProfesseur::GetNumero(Cardinal A_IBase, const String& ANom, const String& APrenom) {
  return ProfesseurDe(BaseXiVlqDeRang(A_IBase, "TProfesseur.GetNumero"), model::shared::Rogner(ANom),
                      model::shared::Rogner(APrenom));
}

Cardinal TProfesseur::GetNumero(const String& ANom, const String& APrenom) {
  return ProfesseurDe(B("TProfesseur.GetNumero"), model::shared::Rogner(ANom), model::shared::Rogner(APrenom));
}

Cardinal TProfesseur::GetNumeroParIdent(Cardinal AIdent) {
  auto* t = B("TProfesseur.GetNumeroParIdent").XiProfesseur();
  return t && AIdent ? t->IdentEnNumero(AIdent) : 0;
}

Cardinal TProfesseur::GetArticleNumeroParLogin(const TypeLoginCrypte& ALogin) {
  auto* r = B("TProfesseur.GetArticleNumeroParLogin").RequetesAuthentifiant();
  TypeMotDePasseCrypte inutilise;
  return r ? r->NumeroProfesseurDeLogin(ALogin, false, inutilise) : 0;
}

TypeMotDePasseCrypte TProfesseur::GetMotDePasse(Cardinal ANumero) { return MotDePasseDuProfesseur(ANumero); }

TypeMotDePasseCrypte TProfesseur::GetMotDePasseBrisquetProfesseurBidon() {
  TBaseXiVlq& b = B("TProfesseur.GetMotDePasseBrisquetProfesseurBidon");
  return b.RequetesAuthentifiant() && b.XiProfesseur()
             ? b.RequetesAuthentifiant()->GetMotDePasseBrisquetDeProfesseurNumero(b.XiProfesseur()->NumeroArticleVide())
             : core::ChaineVersMotDePasseCrypte(u"");
}

TypeLoginCrypte TProfesseur::GetLogin(Cardinal ANumero) { return LoginDuProfesseur(ANumero); }

String TProfesseur::StrMotDePasseInternetAffiche(Cardinal ANumeroProfesseur) {
  auto* r = B("TProfesseur.StrMotDePasseInternetAffiche").RequetesAuthentifiant();
  return r ? core::MotDePasseCrypteVersChaine(r->GetMotDePasseSuivantMasqueDeProfesseurNumero(ANumeroProfesseur))
           : String();
}

bool TProfesseur::MasquerMotDePasseInternet(Cardinal ANumeroProfesseur) {
  auto* r = B("TProfesseur.MasquerMotDePasseInternet").RequetesAuthentifiant();
  return r && r->GetMasquerMotdePasseDeProfesseurNumero(ANumeroProfesseur);
}

String TProfesseur::StrProfesseur(Cardinal ANumero, bool AAvecCivilite, bool AAvecPrenom) {
  auto* visu = B("TProfesseur.StrProfesseur").RequetesVisuProfesseur();
  if (!visu) return String();
  using M = TypeModeNomEtPrenom;
  const M mode = AAvecCivilite ? (AAvecPrenom ? M::MNP_Civ_Nom_Prenom : M::MNP_Civ_Nom)
                               : (AAvecPrenom ? M::MNP_Nom_Prenom : M::MNP_Nom);
  return visu->StrNomEtPrenom(ANumero, mode);
}

String TProfesseur::StrCodePostal(Cardinal ANumero) {
  auto* visu = B("TProfesseur.StrCodePostal").RequetesVisuProfesseur();
  return visu && Lire(B("TProfesseur.StrCodePostal"), ANumero) ? visu->StrCodePostal(ANumero) : String();
}

bool TProfesseur::LeProfesseurFaitPartieDeLEquipePedagogiqueDeLaClasse(Cardinal ANumeroProfesseur,
                                                                         Cardinal ANumeroClasse) {
  if (ANumeroProfesseur == 0 || ANumeroClasse == 0) return false;
  const TCardinalDynArray equipe =
      EquipeDeLaClasse(B("TProfesseur.LeProfesseurFaitPartieDeLEquipePedagogiqueDeLaClasse"), ANumeroClasse);
  return std::binary_search(equipe.begin(), equipe.end(), ANumeroProfesseur);
}

bool TProfesseur::LeProfesseurFaitPartieDeLEquipePedagogiqueDuGroupe(Cardinal ANumeroProfesseur,
                                                                       Cardinal ANumeroGroupe) {
  if (ANumeroProfesseur == 0 || ANumeroGroupe == 0) return false;
  const TCardinalDynArray equipe = TGroupe::GetTableauEquipePedagogiqueDeGroupe(ANumeroGroupe);
  return std::find(equipe.begin(), equipe.end(), ANumeroProfesseur) != equipe.end();
}

bool TProfesseur::LeProfesseurADesDonneesDansLHistorique(Cardinal ANumero) {
  auto& b = B("TProfesseur.LeProfesseurADesDonneesDansLHistorique");
  auto* t = b.XiProfesseur();
  const auto* h = b.XiHistorique();
  if (!t || !h || ANumero == 0 || !t->Lire(ANumero)) return false;
  TSauvegardeCurseur garde(t);
  t->AccederParNumero(ANumero);
  // A row of a past year's teacher under the same number is not his.
  return business::assessment::ParcourirHistoriqueDuProfesseurCourant(
      [h] {
        return h->ArticleCourant.GenreProfesseurHistorique ==
               model::assessment::TypeGenreProfesseurHistorique::PH_Professeur;
      },
      business::assessment::kToutesLesAnneesHistorique, true);
}

bool TProfesseur::LeProfesseurAutoriseConsultationCahierDeTextes(Cardinal ANumero) {
  const TypeProfesseur* p = Lire(B("TProfesseur.LeProfesseurAutoriseConsultationCahierDeTextes"), ANumero);
  return p && p->ConsultationCDTAutorisee;
}

int TProfesseur::CompareProfNumeroParNom(Cardinal X, Cardinal Y) {
  return platform::ComparerSansCasse(StrProfesseur(X, false, false), StrProfesseur(Y, false, false));
}

TCardinalDynArray TProfesseur::GetTableauProfesseursNonHistoriques() {
  auto* t = B("TProfesseur.GetTableauProfesseursNonHistoriques").XiProfesseur();
  return t ? Filtrer(*t, t->IndexParNomEtPrenom(), Nomme) : TCardinalDynArray{};
}

TListeCardinal TProfesseur::GetListeProfesseurs() {
  auto* t = B("TProfesseur.GetListeProfesseurs").XiProfesseur();
  return t ? Filtrer(*t, t->IndexCreation(), Nomme) : TListeCardinal{};
}

Cardinal TProfesseur::GetNbrProfesseurs() { return static_cast<Cardinal>(GetListeProfesseurs().size()); }

TListeCardinal TProfesseur::GetListeProfesseurDeDiscipline(Cardinal ANumeroDiscipline) {
  auto* t = B("TProfesseur.GetListeProfesseurDeDiscipline").XiProfesseur();
  return t ? Filtrer(*t, t->IndexCreation(),
                     [&](const TypeProfesseur& p) { return p.NumeroDiscipline == ANumeroDiscipline; })
           : TListeCardinal{};
}

core::TRef<core::IResultat> TProfesseur::GetNumeroProfesseurProprietaire(objectdb::TNetBase& ANetBaseBrisquet,
                                                                         Cardinal& ANumeroProfesseur) {
  Cardinal brisquet = 0;
  return GetNumeroProfesseurProprietaire(ANetBaseBrisquet, brisquet, ANumeroProfesseur);
}

core::TRef<core::IResultat> TProfesseur::GetNumeroProfesseurProprietaire(objectdb::TNetBase& ANetBaseBrisquet,
                                                                         Cardinal& ANumeroProfesseurBrisquet,
                                                                         Cardinal& ANumeroProfesseurVelmare) {
  ANumeroProfesseurBrisquet = 0;
  ANumeroProfesseurVelmare = 0;
  objectdb::TBaseXi* x = ANetBaseBrisquet.GetBaseXi();
  if (!x) throw std::bad_cast();
  auto& base = dynamic_cast<TBaseXiVlq&>(*x);
  const Cardinal ident = base.ParametresPropriete() ? base.ParametresPropriete()->ProfesseurProprietaire() : 0;
  const Cardinal n = base.XiProfesseur() && ident ? base.XiProfesseur()->IdentEnNumero(ident) : 0;
  const TypeProfesseur* proprietaire = Lire(base, n);
  if (!proprietaire) {
    const core::TRef<core::IResultat> erreur(core::NouvelleErreur(u"Professeur propri\u00E9taire non trouv\u00E9 dans la base Brisquet"));
    throw core::EResultat(erreur);
  }
  ANumeroProfesseurBrisquet = n;
  Cardinal courant = GetNumero(proprietaire->Nom.TexteSansControle(), proprietaire->Prenom.TexteSansControle());
  if (courant == 0) courant = GetNumeroParIdent(proprietaire->Ident);
  ANumeroProfesseurVelmare = courant;
  return {};
}

// --- TListeProfesseur

TCardinalDynArray TListeProfesseur::GetTableauClassesDeProfesseur(Cardinal ANumero, bool AAvecClasseDeCours) {
  TBaseXiVlq& b = B("TListeProfesseur.GetTableauClassesDeProfesseur");
  TCardinalDynArray r;
  if (!b.XiService()) return r;
  for (Cardinal s : ServicesDuProfesseur(ANumero)) AjouterUneFois(r, b.XiService()->GetNumeroClasse(s));
  if (AAvecClasseDeCours) AjouterDesCours(b, ANumero, &model::assessment::TypeCours::NumeroClasse, r);
  return r;
}

TCardinalDynArray TListeProfesseur::GetTableauClassesEntieresDeProfesseur(Cardinal ANumero) {
  TBaseXiVlq& b = B("TListeProfesseur.GetTableauClassesEntieresDeProfesseur");
  TCardinalDynArray r;
  if (!b.XiService()) return r;
  for (Cardinal s : ServicesDuProfesseur(ANumero))
    if (b.XiService()->EstEnClasseEntiere(s)) AjouterUneFois(r, b.XiService()->GetNumeroClasse(s));
  return r;
}

TCardinalDynArray TListeProfesseur::GetTableauGroupesDeProfesseur(Cardinal ANumero) {
  TBaseXiVlq& b = B("TListeProfesseur.GetTableauGroupesDeProfesseur");
  TCardinalDynArray r;
  if (!b.XiService()) return r;
  for (Cardinal s : ServicesDuProfesseur(ANumero)) AjouterUneFois(r, b.XiService()->GetNumeroGroupe(s));
  AjouterDesCours(b, ANumero, &model::assessment::TypeCours::NumeroGroupe, r);
  return r;
}

TCardinalDynArray TListeProfesseur::GetTableauProfesseursEnseignantLesMetaMatieresPourLaClasseNumero(
    Cardinal ANumeroClasse, const TCardinalDynArray& AListeMetaMatieres) {
  TBaseXiVlq& b = B("TListeProfesseur.GetTableauProfesseursEnseignantLesMetaMatieresPourLaClasseNumero");
  TCardinalDynArray r;
  if (ANumeroClasse == 0 || AListeMetaMatieres.empty()) return r;
  for (Cardinal p : EquipeDeLaClasse(b, ANumeroClasse))
    if (std::any_of(AListeMetaMatieres.begin(), AListeMetaMatieres.end(), [&](Cardinal m) {
          return business::assessment::LeProfesseurEnseigneLaMetaMatiereDansLaClasse(p, m, ANumeroClasse);
        }))
      r.push_back(p);
  return r;
}

// --- module routines

bool PositionnerProfesseurDeLogin(const TypeLoginCrypte& ALogin) {
  const Cardinal n = TProfesseur::GetArticleNumeroParLogin(ALogin);
  return n != 0 && B("PositionnerProfesseurDeLogin").XiProfesseur()->AccederParNumero(n);
}

Cardinal NumeroProfesseurDeNUMEN(const String& ANUMEN) {
  auto* t = B("NumeroProfesseurDeNUMEN").XiProfesseur();
  const model::shared::TypeChaineCourte16 numen(ANUMEN);
  // A teacher without NUMEN is nobody's match: an empty identifier names no one.
  if (!t || model::shared::Rogner(numen.TexteSansControle()).empty()) return 0;
  TypeProfesseur cle{};
  cle.NUMEN = numen;
  return t->IndexParNUMEN()->TrouverNumero(cle, 1);
}

Cardinal NumeroProfesseurDeLoginENT(const String& ALogin) {
  auto* r = B("NumeroProfesseurDeLoginENT").RequetesAuthentifiant();
  return r ? r->NumeroProfesseurDeLoginENT(core::ChaineVersLoginCrypte(model::shared::Rogner(ALogin))) : 0;
}

void RemplirEquipePedagogiqueDeLaClasse(core::TArrayOfNumero& AArray, Cardinal ANumeroClasse) {
  AArray.Vider();
  AArray.SetDoublonsAutorises(false);
  AArray.SetItems(EquipeDeLaClasse(B("RemplirEquipePedagogiqueDeLaClasse"), ANumeroClasse));
}

bool LeProfesseurEstProfPrincipalDeLEleveCourant(Cardinal ANumeroProfesseur) {
  TBaseXiVlq& b = B("LeProfesseurEstProfPrincipalDeLEleveCourant");
  return b.XiEleve() && EstPrincipalDeLaClasseDeLEleve(b, ANumeroProfesseur, b.XiEleve()->NumArticleCourant);
}

bool LeProfesseurEstProfPrincipalDeLEleve(Cardinal ANumeroProfesseur, Cardinal ANumeroEleve) {
  TBaseXiVlq& b = B("LeProfesseurEstProfPrincipalDeLEleve");
  auto* eleves = b.XiEleve();
  if (!eleves || ANumeroEleve == 0) return false;
  TSauvegardeCurseur garde(eleves);
  return eleves->AccederParNumero(ANumeroEleve) && LeProfesseurEstProfPrincipalDeLEleveCourant(ANumeroProfesseur);
}

bool LeProfesseurEstProfPrincipal(Cardinal ANumeroProfesseur) {
  return EstPrincipal(B("LeProfesseurEstProfPrincipal"), ANumeroProfesseur, [](const TypeClasse&) { return true; });
}

bool LeProfesseurEstProfPrincipalDeTroisieme(Cardinal ANumeroProfesseur) {
  return EstPrincipal(B("LeProfesseurEstProfPrincipalDeTroisieme"), ANumeroProfesseur, [](const TypeClasse& c) {
    return c.NumeroNiveau != 0 && TNiveau::LeNiveauNumeroEstLeNiveauTroisieme(c.NumeroNiveau);
  });
}

bool ParcourirProfesseurs(const TRappelProfesseur& ACallback, TypeTableauIndices& AIndices) {
  auto* t = B("ParcourirProfesseurs").XiProfesseur();
  if (!t) return false;
  TSauvegardeCurseur garde(t);
  bool reponse = false;
  business::assessment::detail::ParcourirRangs(
      *t, t->IndexParNomEtPrenom(), 2, [](const TypeProfesseur&) { return true; },
      [](const TypeProfesseur&) { return true; },
      [&](Cardinal, Cardinal n, const TypeProfesseur&) {
        t->AccederParNumero(n);
        reponse = ACallback(AIndices);
        return reponse;
      });
  return reponse;
}

String StrCiviliteProfesseurCourant() {
  TBaseXiVlq& b = B("StrCiviliteProfesseurCourant");
  const Cardinal civilite = Courant(b).NumeroCivilite;
  const auto* c = civilite && b.XiCivilite() ? b.XiCivilite()->Lire(civilite) : nullptr;
  return c ? c->Nom : String();
}

String StrProfesseurCourant(bool AAvecCivilite, bool AAvecPrenom) {
  TBaseXiVlq& b = B("StrProfesseurCourant");
  return StrProfesseurDe(b, Courant(b), AAvecCivilite, AAvecPrenom);
}

String StrProfesseurNumero(Cardinal ANumero, bool AAvecCivilite, bool AAvecPrenom) {
  TBaseXiVlq& b = B("StrProfesseurNumero");
  const TypeProfesseur* p = Lire(b, ANumero);
  return p ? StrProfesseurDe(b, *p, AAvecCivilite, AAvecPrenom) : String();
}

TypeLoginCrypte LoginDuProfesseurCourant() { return LoginDuProfesseur(NumeroCourant(B("LoginDuProfesseurCourant"))); }

TypeLoginCrypte LoginDuProfesseur(Cardinal ANumero) {
  auto* r = B("LoginDuProfesseur").RequetesAuthentifiant();
  return r ? r->GetLoginDeProfesseurNumero(ANumero) : core::ChaineVersLoginCrypte(u"");
}

TypeMotDePasseCrypte MotDePasseDuProfesseurCourant() {
  return MotDePasseDuProfesseur(NumeroCourant(B("MotDePasseDuProfesseurCourant")));
}

TypeMotDePasseCrypte MotDePasseDuProfesseur(Cardinal ANumero) {
  auto* r = B("MotDePasseDuProfesseur").RequetesAuthentifiant();
  return r ? r->GetMotDePasseDeProfesseurNumero(ANumero) : core::ChaineVersMotDePasseCrypte(u"");
}

String StrEMailProfesseur(Cardinal ANumero) {
  TBaseXiVlq& b = B("StrEMailProfesseur");
  return b.RequetesVisuProfesseur() && Lire(b, ANumero) ? b.RequetesVisuProfesseur()->StrEMail(ANumero) : String();
}

bool ProfesseurDestinataireInfosParent(Cardinal ANumero) {
  const TypeProfesseur* p = Lire(B("ProfesseurDestinataireInfosParent"), ANumero);
  return p && p->DestinataireInfosParent;
}

bool ConsultationCDTAutoriseeProfesseurCourant() {
  return Courant(B("ConsultationCDTAutoriseeProfesseurCourant")).ConsultationCDTAutorisee;
}

bool ConsultationCDTAutoriseeProfesseur(Cardinal ANumero) {
  const TypeProfesseur* p = Lire(B("ConsultationCDTAutoriseeProfesseur"), ANumero);
  return p && p->ConsultationCDTAutorisee;
}

String StrParametresInternetProfesseur(Cardinal ANumero) {
  const TypeProfesseur* p = Lire(B("StrParametresInternetProfesseur"), ANumero);
  return p ? p->ParametresInternet.TexteSansControle().substr(0, kLongueurParametresInternet) : String();
}

TypeTableauIndices& TContexteListeProfesseurs::IndicesProfesseurs() {
  static platform::EtatProcessus<TypeTableauIndices> l("business.people.IndicesProfesseurs");
  return *l;
}

void TContexteListeProfesseurs::Reinitialiser() { core::LibererTableauIndices(IndicesProfesseurs()); }

}  // namespace business::people
