#include "business/assessment/ServiceVlq_Historique.h"

#include "business/assessment/EnveloppesVlq.h"
#include "core/Traduction.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/shared/TableQdr_ExamenScolaire.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Professeur.h"
#include "objectdb/ResultatOperationTableau.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"

namespace business::assessment {

namespace {
namespace e = enveloppes;
namespace as = model::assessment;
namespace mc = model::contracts;
using I = IServiceHistorique;
using R = as::TypeHistorique;

as::TXiHistorique* Table() { return BaseVlq().Historiques; }

const mc::TypeHistorique& VersContrat(const R& ALigne) { return reinterpret_cast<const mc::TypeHistorique&>(ALigne); }

// Over AIndex from rank ARang while ADans holds, each row AGarder keeps made
// current; the table's cursor comes back on every exit.
template <class Dans, class Garder>
bool Parcourir(as::TXiHistorique::TIndex AIndex, Cardinal ARang, Dans&& ADans, Garder&& AGarder,
               const TRappelParcours& ARappel) {
  as::TXiHistorique* t = Table();
  if (!t) return false;
  TSauvegardeCurseur garde(t);
  return detail::ParcourirRangs(*t, AIndex, ARang, ADans, AGarder, [&](Cardinal, Cardinal n, const R&) {
    t->AccederParNumero(n);
    return ARappel();
  });
}

bool DeLAnnee(const R& ALigne, Cardinal AAnnee) {
  return AAnnee == kToutesLesAnneesHistorique || ALigne.Annee == AAnnee;
}

// The unique index leads by year: one year starts at its first row and ends
// with it, every year runs through the whole index.
template <class Garder>
bool ParcourirIndexUnique(Cardinal AAnnee, Garder&& AGarder, const TRappelParcours& ARappel) {
  as::TXiHistorique* t = Table();
  if (!t) return false;
  auto* ix = t->IndexParAnneeNiveauHistEleveMetaMatiereMatiereHistProfesseurHistClasse();
  Cardinal rang = 1;
  if (AAnnee != kToutesLesAnneesHistorique) {
    R cle{};
    cle.Annee = AAnnee;
    rang = ix->RangArticle(&cle, 0, 1);
  }
  return Parcourir(
      ix, rang, [&](const R& r) { return DeLAnnee(r, AAnnee); }, AGarder, ARappel);
}

template <class T>
Cardinal Courant(const T* ATable) {
  return ATable ? ATable->NumArticleCourant : 0;
}

}  // namespace

bool CreerHistoriqueSurModele(const R& AHistorique) {
  return e::Creer<I>(Table(), [&](I& s, Cardinal& cree) { return s.CreerSurModele(VersContrat(AHistorique), cree); });
}
bool ModifierHistorique(Cardinal ANumero, const R& AHistorique) {
  return e::Appeler<I>([&](I& s) { return s.Modifier(ANumero, VersContrat(AHistorique)); });
}
bool ModifierHistoriqueCourant(const R& AHistorique) {
  return e::SurCourant(Table(), [&](Cardinal n) { return ModifierHistorique(n, AHistorique); });
}
bool ModifierIdentPereHistorique(Cardinal ANumero, Cardinal AIdentPere) {
  return e::Appeler<I>([&](I& s) { return s.ModifierIdentPere(ANumero, AIdentPere); });
}
bool ModifierIdentPereHistoriqueCourant(Cardinal AIdentPere) {
  return e::SurCourant(Table(), [&](Cardinal n) { return ModifierIdentPereHistorique(n, AIdentPere); });
}
bool ModifierNumeroNiveauHistorique(Cardinal ANumero, Cardinal ANumeroNiveau) {
  return e::Appeler<I>([&](I& s) { return s.ModifierNumeroNiveau(ANumero, ANumeroNiveau); });
}
bool ModifierNumeroNiveauHistoriqueCourant(Cardinal ANumeroNiveau) {
  return e::SurCourant(Table(), [&](Cardinal n) { return ModifierNumeroNiveauHistorique(n, ANumeroNiveau); });
}
bool ModifierNumeroEleveHistorique(Cardinal ANumero, as::TypeGenreEleveHistorique AGenre, Cardinal ANumeroEleve) {
  return e::Appeler<I>([&](I& s) {
    return s.ModifierNumeroEleve(ANumero, static_cast<mc::TypeGenreEleveHistorique>(AGenre), ANumeroEleve);
  });
}
bool SupprimerHistoriques(const TCardinalDynArray& ANumeros) {
  return e::Tableau<I>(ANumeros, [&](I& s, const TCardinalDynArray& t, objectdb::TypeOptionOperationTableau o) {
    return s.SupprimerTableau(t, o);
  });
}

bool AccederAHistoriqueDIdent(Cardinal AIdent) {
  as::TXiHistorique* t = Table();
  if (!t) return false;
  const Cardinal n = AIdent ? t->IdentEnNumero(AIdent) : 0;
  return n != 0 && t->AccederParNumero(n);
}

bool AccederAuPereDeLHistoriqueCourant() {
  as::TXiHistorique* t = Table();
  return t && t->Lire(t->NumArticleCourant) && AccederAHistoriqueDIdent(t->ArticleCourant.IdentHistoriquePere);
}

Cardinal NumeroProfesseurDuPereDeLHistoriqueCourant() {
  as::TXiHistorique* t = Table();
  if (!t) return 0;
  TSauvegardeCurseur garde(t);
  return AccederAuPereDeLHistoriqueCourant() ? t->ArticleCourant.NumeroProfesseur : 0;
}

bool ParcourirHistoriques(const TRappelParcours& ARappel, Cardinal AAnnee, bool AAvecFils) {
  return ParcourirIndexUnique(
      AAnnee, [&](const R& r) { return AAvecFils || r.EstPere; }, ARappel);
}

bool ParcourirHistoriqueDeLEleveCourant(const TRappelParcours& ARappel, Cardinal AAnnee, bool AAvecFils) {
  as::TXiHistorique* t = Table();
  const Cardinal eleve = Courant(BaseVlq().Eleves);
  if (!t || eleve == 0) return false;
  auto* ix = t->IndexParHistEleveNiveauMetaMatiereMatiereHistProfesseurHistClasseAnnee();
  R cle{};
  cle.GenreEleveHistorique = as::TypeGenreEleveHistorique::EH_Eleve;
  cle.NumeroEleve = eleve;
  return Parcourir(
      ix, ix->RangArticle(&cle, 0, 2),
      [&](const R& r) { return r.GenreEleveHistorique == cle.GenreEleveHistorique && r.NumeroEleve == eleve; },
      [&](const R& r) { return DeLAnnee(r, AAnnee) && (AAvecFils || r.EstPere); }, ARappel);
}

bool ParcourirHistoriqueDuProfesseurCourant(const TRappelParcours& ARappel, Cardinal AAnnee, bool AAvecFils) {
  as::TXiHistorique* t = Table();
  const Cardinal professeur = Courant(BaseVlq().Professeurs);
  if (!t) return false;
  // A son's father is read without moving the cursor.
  const auto professeurDuPere = [t](const R& r) {
    const Cardinal pere = r.IdentHistoriquePere ? t->IdentEnNumero(r.IdentHistoriquePere) : 0;
    const R* p = pere ? t->Lire(pere) : nullptr;
    return p ? p->NumeroProfesseur : 0;
  };
  return ParcourirIndexUnique(
      AAnnee,
      [&](const R& r) {
        return r.NumeroProfesseur == professeur && (AAvecFils || r.EstPere || professeurDuPere(r) == 0);
      },
      ARappel);
}

bool ParcourirHistoriqueDeLaClasse(Cardinal ANumeroClasse, const TRappelParcours& ARappel, bool AAvecFils,
                                   Cardinal AAnnee) {
  as::TXiHistorique* t = Table();
  if (!t) return false;
  auto* ix = t->IndexParHistClasseAnnee();
  R cle{};
  cle.GenreClasseHistorique = as::TypeGenreClasseHistorique::CH_Classe;
  cle.NumeroClasse = ANumeroClasse;
  cle.Annee = AAnnee == kToutesLesAnneesHistorique ? 0 : AAnnee;
  return Parcourir(
      ix, ix->RangArticle(&cle, 0, 3),
      [&](const R& r) {
        return r.GenreClasseHistorique == cle.GenreClasseHistorique && r.NumeroClasse == ANumeroClasse &&
               DeLAnnee(r, AAnnee);
      },
      [&](const R& r) { return AAvecFils || r.EstPere; }, ARappel);
}

bool ParcourirHistoriqueDeLaClasseCourante(const TRappelParcours& ARappel, bool AAvecFils, Cardinal AAnnee) {
  const Cardinal classe = Courant(BaseVlq().Classes);
  return classe != 0 && ParcourirHistoriqueDeLaClasse(classe, ARappel, AAvecFils, AAnnee);
}

bool ParcourirHistoriqueDeLaMetaMatiereCourante(const TRappelParcours& ARappel, Cardinal AAnnee, bool AAvecFils) {
  const Cardinal meta = Courant(BaseVlq().MetaMatieres);
  return ParcourirIndexUnique(
      AAnnee, [&](const R& r) { return r.NumeroMetaMatiere == meta && (AAvecFils || r.EstPere); }, ARappel);
}

bool ExisteHistoriqueDeLaMetaMatiereCourante() {
  return ParcourirHistoriqueDeLaMetaMatiereCourante([] { return true; }, kToutesLesAnneesHistorique, true);
}

Cardinal NombreDAnneesDHistorique() {
  as::TXiHistorique* t = Table();
  if (!t) return 0;
  core::EnsembleCardinal annees;
  for (const Cardinal n : *t)
    if (const R* r = t->Lire(n); r->EstPere) annees.Ajouter(r->Annee);
  return static_cast<Cardinal>(annees.Count());
}

void StrAnneeScolaireHistoriqueCourant(core::String& AResultat) {
  as::TXiHistorique* t = Table();
  AResultat.clear();
  if (!t || !t->Lire(t->NumArticleCourant)) return;
  const Cardinal a = t->ArticleCourant.Annee;
  AResultat = platform::U16(std::to_string(a)) + u" - " + platform::U16(std::to_string(a + 1));
}

void StrAnneeScolaireHistoriqueDeLEleve(Cardinal ANumeroEleve, core::String& AResultat) {
  AResultat.clear();
  as::TXiHistorique* t = Table();
  if (!t) return;
  auto* ix = t->IndexParHistEleveAnnee();
  R cle{};
  cle.GenreEleveHistorique = as::TypeGenreEleveHistorique::EH_Eleve;
  cle.NumeroEleve = ANumeroEleve;
  // The year descending, the student's first row is his latest one; the
  // row found may be the next student's. (The index compares 32-bit values
  // as signed ones: a search from year 4294967295 would land past his rows.)
  const Cardinal n = ix->NumeroDuRang(ix->RangArticle(&cle, 0, 2));
  const R* r = n ? t->Lire(n) : nullptr;
  if (!r || r->GenreEleveHistorique != cle.GenreEleveHistorique || r->NumeroEleve != ANumeroEleve) return;
  TSauvegardeCurseur garde(t);
  t->AccederParNumero(n);
  StrAnneeScolaireHistoriqueCourant(AResultat);
}

Cardinal AnneeDeLaDate(TDateTime ADate) {
  int annee = 0, mois = 0, jour = 0;
  platform::DecoderDate(ADate, annee, mois, jour);
  return annee > 0 ? static_cast<Cardinal>(annee) : 1;
}

void ChangerNiveauHistoriqueDeLaClasse(Cardinal ANumeroClasse, Cardinal ANumeroNiveau) {
  as::TXiHistorique* t = Table();
  if (!t) return;
  const TCardinalDynArray lignes = t->NumerosHistoriqueDeClasseNumero(as::TypeGenreClasseHistorique::CH_Classe,
                                                                      ANumeroClasse, kToutesLesAnneesHistorique, true);
  for (const Cardinal n : lignes) ModifierNumeroNiveauHistorique(n, ANumeroNiveau);
}

void ReaffecterHistoriqueDeLEleve(Cardinal AAncienEleve, Cardinal ANouvelEleve) {
  as::TXiHistorique* t = Table();
  if (auto* eleves = BaseVlq().Eleves) eleves->AccederParNumero(AAncienEleve);
  if (!t) return;
  const TCardinalDynArray lignes = t->NumerosHistoriqueDeEleveNumero(as::TypeGenreEleveHistorique::EH_Eleve,
                                                                     AAncienEleve, kToutesLesAnneesHistorique, true);
  for (const Cardinal n : lignes)
    ModifierNumeroEleveHistorique(n, as::TypeGenreEleveHistorique::EH_Eleve, ANouvelEleve);
}

void StrAbreviationExamenScolaireCourant(core::String& AResultat) {
  const auto* x = BaseVlq().ExamensScolaires;
  AResultat = x && x->Lire(x->NumArticleCourant) ? x->ArticleCourant.Abreviation.TexteSansControle() : core::String();
}

void StrSerieExamenScolaire(bool AEnAbrege, core::String& AResultat) {
  const auto* x = BaseVlq().ExamensScolaires;
  const bool courant = x && x->Lire(x->NumArticleCourant);
  const core::String libelle = !courant ? core::String()
                               : AEnAbrege ? x->ArticleCourant.LibelleCourt.TexteSansControle()
                                           : x->ArticleCourant.LibelleLong.TexteSansControle();
  AResultat = core::Traduire(u"VlqExamenScolaireSerie") + u" " + libelle;
}

}  // namespace business::assessment
