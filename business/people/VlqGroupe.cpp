#include "business/people/VlqGroupe.h"

#include <algorithm>

#include "business/assessment/VlqCours.h"
#include "business/assessment/VlqService.h"
#include "business/people/VlqPeriodeNotation.h"
#include "model/contracts/Contrats.h"
#include "model/contracts/EnveloppesBooleennes.h"

namespace business::people {

namespace {

using model::assessment::TypeGroupe;
using model::contracts::IServiceGroupe;

TBaseXiVlq& B(const char* AOperation) { return BaseXiVlqCourante(AOperation); }

Cardinal GroupeDe(TBaseXiVlq& ABase, const String& ANom) {
  auto* t = ABase.XiGroupe();
  if (!t) return 0;
  TypeGroupe cle;
  t->InitialiserArticle(cle);
  cle.Nom = decltype(cle.Nom)(ANom);
  return ChercherParLibelle(t, t->IndexParNom(), cle, 1,
                            [&](const TypeGroupe& r) { return LibellesEgaux(r.Nom.TexteSansControle(), ANom); });
}

}  // namespace

// The contracts carry the kind as its stored byte.
model::contracts::TypeGenreNotation GenreContrat(TypeGenreNotation AGenre) {
  return static_cast<model::contracts::TypeGenreNotation>(AGenre);
}

namespace {

void AjouterUneFois(TCardinalDynArray& AListe, Cardinal ANumero) {
  if (ANumero != 0 && std::find(AListe.begin(), AListe.end(), ANumero) == AListe.end()) AListe.push_back(ANumero);
}

}  // namespace

TCardinalDynArray EquipePedagogique(const TCardinalDynArray& AServices, const TCardinalDynArray& ACours) {
  TCardinalDynArray equipe, professeurs;
  for (Cardinal s : AServices) {
    business::assessment::TableauProfesseursDuServiceNumero(s, true, professeurs);
    for (Cardinal p : professeurs) AjouterUneFois(equipe, p);
  }
  for (Cardinal c : ACours)
    if (const auto professeursCours = business::assessment::ProfesseursDuCoursNumero(c))
      for (Cardinal p : professeursCours->Items()) AjouterUneFois(equipe, p);
  return equipe;
}

bool TGroupe::Existe(const String& ANom) { return GetArticleNumero(ANom) != 0; }

Cardinal TGroupe::GetArticleNumero(const String& ANom) { return GroupeDe(B("TGroupe.GetArticleNumero"), ANom); }

Cardinal TGroupe::GetArticleNumero(Cardinal A_IBase, const String& ANom) {
  return GroupeDe(BaseXiVlqDeRang(A_IBase, "TGroupe.GetArticleNumero"), ANom);
}

Cardinal TGroupe::NumeroGroupeDIdent(Cardinal AIdent) {
  auto* t = B("TGroupe.NumeroGroupeDIdent").XiGroupe();
  return t ? t->IdentEnNumero(AIdent) : 0;
}

TCardinalDynArray TGroupe::GetTableauArticleExtrait() {
  auto* t = B("TGroupe.GetTableauArticleExtrait").XiGroupe();
  TCardinalDynArray r;
  if (!t) return r;
  for (Cardinal n : t->IndexParNom()->NumerosArticles()) {
    const TypeGroupe* g = t->Lire(n);
    if (!g->Nom.TexteSansControle().empty() && g->Visible && g->EstExtrait) r.push_back(n);
  }
  return r;
}

TCardinalDynArray TGroupe::GetTableauEquipePedagogiqueDeGroupe(Cardinal ANumeroGroupe) {
  TBaseXiVlq& b = B("TGroupe.GetTableauEquipePedagogiqueDeGroupe");
  if (ANumeroGroupe == 0 || !b.XiService() || !b.XiCours()) return {};
  model::assessment::TypeService service{};
  service.NumeroGroupe = ANumeroGroupe;
  model::assessment::TypeCours cours{};
  cours.NumeroGroupe = ANumeroGroupe;
  return EquipePedagogique(b.XiService()->IndexParGroupeEtClasse()->TrouverNumeros(service, 1),
                           b.XiCours()->IndexParGroupeClasseEtPlace()->TrouverNumeros(cours, 1));
}

TypeGenreNotation TGroupe::LeGroupeEstDeGenreNotation(Cardinal ANumeroGroupe) {
  return B("TGroupe.LeGroupeEstDeGenreNotation").XiGroupe()->Get(ANumeroGroupe).GenreNotation;
}

String TGroupe::StrNom(Cardinal ANumeroGroupe) {
  auto* t = B("TGroupe.StrNom").XiGroupe();
  const TypeGroupe* g = t && ANumeroGroupe ? t->Lire(ANumeroGroupe) : nullptr;
  return g ? g->Nom.TexteSansControle() : String();
}

String TGroupe::StrGenreNotation(Cardinal ANumeroGroupe) {
  return LibelleGenreNotation(LeGroupeEstDeGenreNotation(ANumeroGroupe));
}

bool ModifierGenreNotationGroupe(Cardinal ANumeroGroupe, TypeGenreNotation AGenre) {
  return model::contracts::EnveloppeBooleenne<IServiceGroupe>(
      B("ModifierGenreNotationGroupe").ListeProxies(),
      [&](IServiceGroupe& s) { return s.ModifierGenreNotation(ANumeroGroupe, GenreContrat(AGenre)); });
}

bool ModifierGenreNotationGroupeCourant(TypeGenreNotation AGenre) {
  auto* t = B("ModifierGenreNotationGroupeCourant").XiGroupe();
  return t && ModifierGenreNotationGroupe(t->NumArticleCourant, AGenre);
}

bool ActualiserGenreNotationGroupe(Cardinal ANumeroGroupe) {
  return model::contracts::EnveloppeBooleenne<IServiceGroupe>(
      B("ActualiserGenreNotationGroupe").ListeProxies(),
      [&](IServiceGroupe& s) { return s.ActualiserGenreNotation(ANumeroGroupe); });
}

bool ParcourirGroupes(const TRappelParcours& ARappel) { return ParcourirTable(B("ParcourirGroupes").XiGroupe(), ARappel); }

void DeterminerGenreNotationGroupes() {
  TBaseXiVlq& b = B("DeterminerGenreNotationGroupes");
  auto* t = b.XiGroupe();
  auto* classes = b.XiClasse();
  if (!t || !classes) return;
  const TDateTime premiere = PremiereDateAnnee(b), derniere = DerniereDateAnnee(b);
  namespace ba = business::assessment;
  ParcourirTable(t, [&] {
    const TypeGroupe& g = t->ArticleCourant;
    if (g.Nom.TexteSansControle().empty() || g.GenreNotation != TypeGenreNotation::Aucun) return false;
    if (!ba::ParcourirElevesDuGroupeEntreLesDates([] { return true; }, true, premiere, derniere)) return false;
    TypeGenreNotation genre = TypeGenreNotation::Aucun;
    bool uneClasse = false;
    ba::ParcourirClassesDesElevesDuGroupe(
        [&] {
          uneClasse = true;
          const TypeGenreNotation k = classes->ArticleCourant.GenreNotation;
          if (genre == TypeGenreNotation::Aucun) {
            genre = k;
            return false;
          }
          if (k == genre) return false;
          genre = TypeGenreNotation::Multiple;
          return true;
        },
        premiere, derniere);
    if (uneClasse) ModifierGenreNotationGroupeCourant(genre);
    return false;
  });
}

String StrNomGroupeCourant() {
  auto* t = B("StrNomGroupeCourant").XiGroupe();
  return t ? t->ArticleCourant.Nom.TexteSansControle() : String();
}

String StrGroupeNumero(Cardinal ANumeroGroupe) { return TGroupe::StrNom(ANumeroGroupe); }

bool MarquerGroupeCourantExtrait(bool AValeur) {
  return MarquerLigneCourante(B("MarquerGroupeCourantExtrait").XiGroupe(),
                              [&](TypeGroupe& g) { g.EstExtrait = AValeur; });
}

bool MarquerGroupeCourantVisible(bool AValeur) {
  return MarquerLigneCourante(B("MarquerGroupeCourantVisible").XiGroupe(), [&](TypeGroupe& g) { g.Visible = AValeur; });
}

void MasquerGroupesNommes() {
  auto* t = B("MasquerGroupesNommes").XiGroupe();
  ParcourirTable(t, [&] {
    if (!t->ArticleCourant.Nom.TexteSansControle().empty()) MarquerGroupeCourantVisible(false);
    return false;
  });
}

void PreparerListesGroupeCourant() {
  auto* t = B("PreparerListesGroupeCourant").XiGroupe();
  if (!t) return;
  if (!t->ArticleCourant.Visible) MarquerGroupeCourantVisible(true);
  MarquerGroupeCourantExtrait(true);
}

}  // namespace business::people
