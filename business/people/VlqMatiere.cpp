#include "business/people/VlqMatiere.h"

#include <algorithm>
#include <array>
#include <string>

#include "business/assessment/VlqMetaMatiere.h"
#include "business/people/VlqPeriodeNotation.h"
#include "core/Traduction.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_RelationMatiereEleve.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "model/assessment/Type_Eleve.h"
#include "model/schoollife/TableVlq_AbsenceRessource.h"
#include "model/shared/TableQdr_MEF.h"
#include "platform/ContexteProcessus.h"
#include "platform/Texte.h"

namespace business::people {

namespace {

using model::shared::TypeMatiere;
using model::shared::TypeMEF;
using model::shared::TypeNiveau;
using R = TypeReferencementMatiere;
using L = TypeEnumereLibelleNiveauParDefaut;

TBaseXiVlq& B(const char* AOperation) { return BaseXiVlqCourante(AOperation); }

Cardinal MatiereDe(TBaseXiVlq& ABase, const String& ALibelle, const String& ACode) {
  auto* t = ABase.XiMatiere();
  if (!t) return 0;
  TypeMatiere cle;
  t->InitialiserArticle(cle);
  cle.Libelle = ALibelle;
  cle.Code = ACode;
  return ChercherParLibelle(t, t->IndexParLibelleEtCode(), cle, 2, [&](const TypeMatiere& r) {
    return LibellesEgaux(r.Libelle, ALibelle) && LibellesEgaux(r.Code, ACode);
  });
}

Cardinal NiveauDe(TBaseXiVlq& ABase, const String& ALibelle) {
  auto* t = ABase.XiNiveau();
  if (!t) return 0;
  TypeNiveau cle;
  t->InitialiserArticle(cle);
  cle.Libelle = ALibelle;
  return ChercherParLibelle(t, t->IndexParLibelle(), cle, 1,
                            [&](const TypeNiveau& r) { return LibellesEgaux(r.Libelle, ALibelle); });
}

Cardinal MEFDe(TBaseXiVlq& ABase, const String& ACode, const String& ACode2, const String* ALibelle) {
  auto* t = ABase.XiMEF();
  if (!t) return 0;
  TypeMEF cle;
  t->InitialiserArticle(cle);
  cle.Code = ACode;
  cle.Code2 = ACode2;
  return ChercherParLibelle(t, t->IndexParCodeEtCode2(), cle, 2, [&](const TypeMEF& r) {
    return LibellesEgaux(r.Code, ACode) && LibellesEgaux(r.Code2, ACode2) &&
           (!ALibelle || LibellesEgaux(r.Libelle, *ALibelle));
  });
}

const String* LibelleNiveau(TBaseXiVlq& ABase, Cardinal ANumero) {
  auto* t = ABase.XiNiveau();
  const TypeNiveau* r = t && ANumero ? t->Lire(ANumero) : nullptr;
  return r ? &r->Libelle : nullptr;
}

bool EstLeNiveau(Cardinal ANumero, L ANiveau, const char* AOperation) {
  const String* l = LibelleNiveau(B(AOperation), ANumero);
  return l && *l == model::assessment::LibelleNiveauParDefaut(ANiveau);
}

constexpr std::array<L, 7> kNiveauxParDefaut = {L::NiveauSixieme,  L::NiveauCinquieme, L::NiveauQuatrieme,
                                                L::NiveauTroisieme, L::NiveauSeconde,  L::NiveauPremiere,
                                                L::NiveauTerminale};

void AjouterNiveau(TypeTableauIndices& ANiveaux, Cardinal ANiveau) {
  if (ANiveau != 0) core::AjouterIndiceTableau(ANiveaux, ANiveau);
}

}  // namespace

bool TMatiere::Existe(const String& ALibelle, const String& ACode) { return GetArticleNumero(ALibelle, ACode) != 0; }

Cardinal TMatiere::GetArticleNumero(const String& ALibelle, const String& ACode) {
  return MatiereDe(B("TMatiere.GetArticleNumero"), ALibelle, ACode);
}

Cardinal TMatiere::GetArticleNumero(Cardinal A_IBase, const String& ALibelle, const String& ACode) {
  return MatiereDe(BaseXiVlqDeRang(A_IBase, "TMatiere.GetArticleNumero"), ALibelle, ACode);
}

TListeCardinal TMatiere::ListeArticles(const String& ALibelle) {
  TBaseXiVlq& b = B("TMatiere.ListeArticles");
  TListeCardinal liste;
  auto* t = b.XiMatiere();
  if (!t) return liste;
  TypeMatiere cle;
  t->InitialiserArticle(cle);
  cle.Libelle = ALibelle;
  if (const Cardinal n = ChercherParLibelle(t, t->IndexParLibelleEtCode(), cle, 1,
                                            [&](const TypeMatiere& r) { return LibellesEgaux(r.Libelle, ALibelle); }))
    liste.push_back(n);
  return liste;
}

Cardinal TMatiere::NumeroMatiereDIdent(Cardinal AIdent) {
  auto* t = B("TMatiere.NumeroMatiereDIdent").XiMatiere();
  return t ? t->IdentEnNumero(AIdent) : 0;
}

TypeReferencementsMatiere TMatiere::ArticleReference(Cardinal ANumero, TypeReferencementsMatiere AFiltre) {
  TBaseXiVlq& b = B("TMatiere.ArticleReference");
  TypeReferencementsMatiere r;
  auto* matieres = b.XiMatiere();
  if (!matieres || !matieres->Lire(ANumero)) return r;
  const auto tester = [&](R ABit, auto&& ATest) {
    if (AFiltre.Contient(ABit) && ATest()) r.Inclure(ABit);
  };
  const auto referencePar = [&](const objectdb::TXiClientServeur_* ATable) {
    return ATable && matieres->ArticleEstReferencePar(ANumero, ATable);
  };
  tester(R::RefMatiereParDefaut, [&] { return ANumero == matieres->NumeroArticleVide(); });
  tester(R::RefMatiereParService, [&] { return referencePar(b.XiService()); });
  tester(R::RefMatiereParSousMatiere, [&] {
    auto* sousMatieres = b.XiSousMatiere();
    if (!sousMatieres) return false;
    for (Cardinal s : matieres->NumerosReferencantsPourArticle(ANumero, sousMatieres))
      if (!sousMatieres->EstSupprimable(s) || sousMatieres->ArticleEstReference(s)) return true;
    return false;
  });
  const auto parEleves = [&](model::assessment::TypeGenreAnnee AAnnee) {
    auto* liens = b.XiRelationMatiereEleve();
    if (!liens) return false;
    for (Cardinal l : matieres->NumerosReferencantsPourArticle(ANumero, liens))
      if (liens->Lire(l)->GenreAnnee == AAnnee) return true;
    return false;
  };
  tester(R::RefMatiereParEleveAnneeEnCours, [&] { return parEleves(model::assessment::TypeGenreAnnee::IA_Encours); });
  tester(R::RefMatiereParEleveAnneePrecedente,
         [&] { return parEleves(model::assessment::TypeGenreAnnee::IA_Precedente); });
  tester(R::RefMatiereParHistorique, [&] { return referencePar(b.XiHistorique()); });
  tester(R::RefMatiereParCours, [&] { return referencePar(b.XiCours()); });
  return r;
}

bool TMatiere::ArticleReference(Cardinal ANumero) {
  TypeReferencementsMatiere tous = TypeReferencementsMatiere::Plein();
  tous.Exclure(R::RefMatiereParDefaut);
  return !ArticleReference(ANumero, tous).EstVide();
}

bool TMatiere::SuppressionArticleImpossible(Cardinal ANumero) {
  auto* matieres = B("TMatiere.SuppressionArticleImpossible").XiMatiere();
  if (matieres && !matieres->EstSupprimable(ANumero)) return true;
  const TypeReferencementsMatiere bloquants = {R::RefMatiereParService, R::RefMatiereParSousMatiere,
                                                R::RefMatiereParEleveAnneeEnCours,
                                                R::RefMatiereParEleveAnneePrecedente, R::RefMatiereParCours};
  return !ArticleReference(ANumero, bloquants).EstVide();
}

String TMatiere::StrLibelle(Cardinal ANumero) {
  auto* t = B("TMatiere.StrLibelle").XiMatiere();
  const TypeMatiere* r = t && ANumero ? t->Lire(ANumero) : nullptr;
  return r ? r->Libelle : String();
}

bool TNiveau::Existe(const String& ALibelle) { return GetArticleNumero(ALibelle) != 0; }
bool TNiveau::Existe(TypeEnumereLibelleNiveauParDefaut ANiveau) { return GetArticleNumero(ANiveau) != 0; }

Cardinal TNiveau::GetArticleNumero(const String& ALibelle) {
  return NiveauDe(B("TNiveau.GetArticleNumero"), ALibelle);
}

Cardinal TNiveau::GetArticleNumero(Cardinal A_IBase, const String& ALibelle) {
  return NiveauDe(BaseXiVlqDeRang(A_IBase, "TNiveau.GetArticleNumero"), ALibelle);
}

Cardinal TNiveau::GetArticleNumero(TypeEnumereLibelleNiveauParDefaut ANiveau) {
  return GetArticleNumero(model::assessment::LibelleNiveauParDefaut(ANiveau));
}

bool TNiveau::LeNiveauNumeroEstLeNiveau(Cardinal ANumero, TypeEnumereLibelleNiveauParDefaut ANiveau) {
  return EstLeNiveau(ANumero, ANiveau, "TNiveau.LeNiveauNumeroEstLeNiveau");
}

bool TNiveau::LeNiveauNumeroEstUnNiveauCollege(Cardinal ANumero) {
  return std::any_of(kNiveauxParDefaut.begin(), kNiveauxParDefaut.begin() + 4,
                     [&](L n) { return EstLeNiveau(ANumero, n, "TNiveau.LeNiveauNumeroEstUnNiveauCollege"); });
}

bool TNiveau::LeNiveauNumeroEstLeNiveauTroisieme(Cardinal ANumero) {
  return LeNiveauNumeroEstLeNiveau(ANumero, L::NiveauTroisieme);
}
bool TNiveau::LeNiveauNumeroEstLeNiveauSeconde(Cardinal ANumero) {
  return LeNiveauNumeroEstLeNiveau(ANumero, L::NiveauSeconde);
}
bool TNiveau::LeNiveauNumeroEstLeNiveauPremiere(Cardinal ANumero) {
  return LeNiveauNumeroEstLeNiveau(ANumero, L::NiveauPremiere);
}
bool TNiveau::LeNiveauNumeroEstLeNiveauTerminale(Cardinal ANumero) {
  return LeNiveauNumeroEstLeNiveau(ANumero, L::NiveauTerminale);
}

Cardinal TNiveau::GetNumeroNiveau(Cardinal ANumero) {
  const String* l = LibelleNiveau(B("TNiveau.GetNumeroNiveau"), ANumero);
  if (!l) return 0;
  for (size_t i = 0; i < kNiveauxParDefaut.size(); ++i)
    if (*l == model::assessment::LibelleNiveauParDefaut(kNiveauxParDefaut[i])) return static_cast<Cardinal>(i + 1);
  return 0;
}

String TNiveau::StrLibelle(Cardinal ANumero, bool AAvecPosition) {
  auto* t = B("TNiveau.StrLibelle").XiNiveau();
  String s = t->Get(ANumero).Libelle;
  if (AAvecPosition) s += u"(" + platform::Utf8VersUtf16(std::to_string(GetNumeroNiveau(ANumero))) + u")";
  return s;
}

Cardinal TMEF::GetArticleNumero(const String& ACode, const String& ACode2, const String& ALibelle) {
  return MEFDe(B("TMEF.GetArticleNumero"), ACode, ACode2, &ALibelle);
}

Cardinal TMEF::GetArticleNumero(Cardinal A_IBase, const String& ACode, const String& ALibelle, const String& ACode2) {
  return MEFDe(BaseXiVlqDeRang(A_IBase, "TMEF.GetArticleNumero"), ACode, ACode2, &ALibelle);
}

bool TMEF::Existe(const String& ACode, const String& ACode2, const String& ALibelle) {
  return GetArticleNumero(ACode, ACode2, ALibelle) != 0;
}

Cardinal TMEF::GetArticleNumeroParCodeEtCode2(const String& ACode, const String& ACode2) {
  return MEFDe(B("TMEF.GetArticleNumeroParCodeEtCode2"), ACode, ACode2, nullptr);
}

String StrLibelleMatiereCourante() {
  auto* t = B("StrLibelleMatiereCourante").XiMatiere();
  return t ? t->ArticleCourant.Libelle : String();
}

model::shared::TColor CouleurMetaMatiereDeMatiereCourante() {
  TBaseXiVlq& b = B("CouleurMetaMatiereDeMatiereCourante");
  auto* matieres = b.XiMatiere();
  auto* metas = b.XiMetaMatiere();
  if (!matieres || !metas) return 0;
  metas->AccederParNumero(matieres->ArticleCourant.NumeroMetaMatiere);
  return metas->ArticleCourant.CouleurMeta;
}

bool ParcourirMatieres(const TRappelParcours& ARappel) {
  return ParcourirTable(B("ParcourirMatieres").XiMatiere(), ARappel);
}

Cardinal RattacherMatieresSansMetaMatiere() {
  auto* t = B("RattacherMatieresSansMetaMatiere").XiMatiere();
  if (!t || !BaseCouranteEnConversion()) return 0;
  ParcourirTable(t, [&] {
    if (t->NumArticleCourant != t->NumeroArticleVide() && t->ArticleCourant.NumeroMetaMatiere == 0)
      business::assessment::AffecterMetaMatiereParCorrespondanceMatiereCourante(0xFFFF);
    return false;
  });
  return 0;
}

bool ParcourirMatieresDeLaMetaMatiereCourante(const TRappelParcours& ARappel) {
  TBaseXiVlq& b = B("ParcourirMatieresDeLaMetaMatiereCourante");
  auto* matieres = b.XiMatiere();
  auto* metas = b.XiMetaMatiere();
  if (!matieres || !metas || metas->NumArticleCourant == 0) return false;
  TypeMatiere cle{};
  cle.NumeroMetaMatiere = metas->NumArticleCourant;
  return ParcourirParCle(matieres, matieres->IndexParMetaMatiere(), cle, 1, ARappel);
}

bool PositionnerNiveauDeLibelle(const String& ALibelle) {
  auto* t = B("PositionnerNiveauDeLibelle").XiNiveau();
  if (!t) return false;
  t->ViderArticle(t->ArticleCourant);
  t->ArticleCourant.Libelle = ALibelle;
  t->ChercherCourant(t->IndexParLibelle());
  return objectdb::ResultatCourant() == 1;
}

Cardinal NumeroNiveauDeGenre(Cardinal AGenre) {
  if (AGenre > 1) return 0;
  return TNiveau::GetArticleNumero(AGenre == 0 ? L::NiveauQuatrieme : L::NiveauTroisieme);
}

TCardinalDynArray NiveauxDuServiceNumero(Cardinal ANumeroService) {
  TBaseXiVlq& b = B("NiveauxDuServiceNumero");
  TypeTableauIndices niveaux;
  auto* services = b.XiService();
  auto* classes = b.XiClasse();
  const auto* s = services && classes && ANumeroService ? services->Lire(ANumeroService) : nullptr;
  if (!s) return {};
  if (s->NumeroClasse != 0) {
    AjouterNiveau(niveaux, classes->NumeroNiveauDeClasse(s->NumeroClasse));
  } else {
    business::assessment::ParcourirClassesDesElevesDuGroupeNumero(
        [&] {
          AjouterNiveau(niveaux, classes->ArticleCourant.NumeroNiveau);
          return false;
        },
        s->NumeroGroupe, PremiereDateAnnee(b), DerniereDateAnnee(b));
  }
  return VersTableau(niveaux);
}

TCardinalDynArray NiveauxDeMatiere(Cardinal ANumeroMatiere) {
  TBaseXiVlq& b = B("NiveauxDeMatiere");
  TypeTableauIndices niveaux;
  auto* matieres = b.XiMatiere();
  if (!matieres || !b.XiService()) return {};
  for (Cardinal s : matieres->NumerosReferencantsPourArticle(ANumeroMatiere, b.XiService()))
    for (Cardinal n : NiveauxDuServiceNumero(s)) AjouterNiveau(niveaux, n);
  return VersTableau(niveaux);
}

TCardinalDynArray NiveauxDeMetaMatiere(Cardinal ANumeroMetaMatiere) {
  TBaseXiVlq& b = B("NiveauxDeMetaMatiere");
  TypeTableauIndices niveaux;
  auto* metas = b.XiMetaMatiere();
  if (!metas || !b.XiMatiere()) return {};
  for (Cardinal m : metas->NumerosReferencantsPourArticle(ANumeroMetaMatiere, b.XiMatiere()))
    for (Cardinal n : NiveauxDeMatiere(m)) AjouterNiveau(niveaux, n);
  return VersTableau(niveaux);
}

bool ParcourirNiveaux(const TRappelParcours& ARappel) {
  return ParcourirTable(B("ParcourirNiveaux").XiNiveau(), ARappel);
}

String LibelleNiveauDeCode(const String& ACode) {
  static const std::pair<const char16_t*, const char16_t*> kCodes[] = {
      {u"6", u"VlqNiveau6EME"}, {u"5", u"VlqNiveau5EME"}, {u"4", u"VlqNiveau4EME"},        {u"3", u"VlqNiveau3EME"},
      {u"2", u"VlqNiveau2NDE"}, {u"1", u"VlqNiveau1ERE"}, {u"T", u"VlqNiveauTERMINALE"},
  };
  // A dictionary without the key gives the level's own name ("6EME"), never
  // an empty label.
  for (const auto& [code, cle] : kCodes)
    if (ACode == code) {
      const String t = core::Traduire(cle);
      return t.empty() ? String(cle).substr(9) : t;
    }
  return ACode;
}

Cardinal NumeroAbsenceRessourceDIdent(Cardinal AIdent) {
  auto* t = B("NumeroAbsenceRessourceDIdent").XiAbsenceRessource();
  return t ? t->IdentEnNumero(AIdent) : 0;
}

Cardinal IdentAbsenceRessourceNumero(Cardinal ANumero) {
  auto* t = B("IdentAbsenceRessourceNumero").XiAbsenceRessource();
  return t ? t->NumeroEnIdent(ANumero) : 0;
}

void LibererListesSansDefaut(TypeListesSansDefaut& AListes) {
  core::LibererTableauIndices(AListes.first);
  core::LibererTableauIndices(AListes.second);
  AListes = {};
}

void ListesMatieresEtProfesseursSansDefaut(TypeListesSansDefaut& AListes) {
  TBaseXiVlq& b = B("ListesMatieresEtProfesseursSansDefaut");
  LibererListesSansDefaut(AListes);
  core::InitialiserTableauIndices(AListes.first);
  core::InitialiserTableauIndices(AListes.second);
  const auto remplir = [](auto* ATable, TypeTableauIndices& ADestination) {
    if (!ATable) return;
    for (Cardinal n : ATable->IndexCreation()->NumerosArticles())
      if (n != ATable->NumeroArticleVide()) core::AjouterIndiceTableau(ADestination, n);
  };
  remplir(b.XiMatiere(), AListes.first);
  remplir(b.XiProfesseur(), AListes.second);
}

TypeListesSansDefaut& TContexteMatieresEtProfesseurs::MatieresEtProfesseursSansDefaut() {
  static platform::EtatProcessus<TypeListesSansDefaut> l("business.people.MatieresEtProfesseursSansDefaut");
  return *l;
}

void TContexteMatieresEtProfesseurs::Reinitialiser() { LibererListesSansDefaut(MatieresEtProfesseursSansDefaut()); }

}  // namespace business::people
