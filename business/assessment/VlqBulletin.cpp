#include "business/assessment/VlqBulletin.h"

#include <algorithm>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/EnveloppesVlq.h"
#include "business/assessment/ParcoursVlq.h"
#include "business/assessment/VlqCalcul.h"
#include "business/assessment/VlqRelationPeriodeNotationClasse.h"
#include "core/Traduction.h"
#include "model/assessment/TableVlq_Bulletin.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "model/shared/RechercheNoms.h"
#include "model/shared/TableQdr_Commun.h"

namespace business::assessment {

namespace {

using model::assessment::TXiBulletin;
using model::assessment::TypeBulletin;
using model::assessment::TypeGenreOrientation;

Cardinal NumeroDeNom(TXiBulletin* ATable, const core::String& ANom) {
  if (!ATable) return 0;
  // Trimmed first: leading blanks would start the search before every name.
  const core::String nom = model::shared::Rogner(ANom);
  return model::shared::NumeroArticleDeNoms(*ATable->IndexParNom(), TypeBulletin{}, 0, true,
                                            {model::shared::NomCherche(&TypeBulletin::Nom, nom)});
}

const TypeBulletin* ModeleCourant() {
  const TXiBulletin* t = BaseVlq().Bulletins;
  return t ? t->Lire(t->NumArticleCourant) : nullptr;
}

// As the people layer's PeriodeNotationEstDeGenre, over this layer's view of
// the base (that layer sits above this one).
bool PeriodeEstDeGenre(Cardinal ANumeroPeriodeNotation, TypeGenreOrientation AGenre) {
  using model::shared::TypeNotationSemestrielle;
  using model::shared::TypeNotationTrimestrielle;
  using GN = model::params::TypeGenreNotation;
  const auto* t = BaseVlq().PeriodesNotation;
  const auto* p = t ? t->Lire(ANumeroPeriodeNotation) : nullptr;
  if (!p) return false;
  const auto& i = p->InfosPeriodeNotation;
  const bool trimestres = i.GenreNotation == GN::Trimestrielle, semestres = i.GenreNotation == GN::Semestrielle;
  switch (AGenre) {
    case TypeGenreOrientation::CO_DemandeFamilleT2:
    case TypeGenreOrientation::CO_AvisConseil:
      return (trimestres && i.NotationTrimestrielle == TypeNotationTrimestrielle::Trimestre2) ||
             (semestres && i.NotationSemestrielle == TypeNotationSemestrielle::Semestre1);
    case TypeGenreOrientation::CO_DemandeFamilleT3:
    case TypeGenreOrientation::CO_DecisionConseil:
      return (trimestres && i.NotationTrimestrielle == TypeNotationTrimestrielle::Trimestre3) ||
             (semestres && i.NotationSemestrielle == TypeNotationSemestrielle::Semestre2) ||
             i.GenreNotation == GN::Annuelle;
    default:
      return false;
  }
}

// The class of the student's last membership, by end date, meeting the
// window; 0 when none.
Cardinal ClasseDeLEleve(Cardinal ANumeroEleve, TDateTime ADebut, TDateTime AFin) {
  auto* classes = BaseVlq().Classes;
  if (!classes) return 0;
  Cardinal r = 0;
  ParcourirClassesDeLEleveEntreLesDates(
      [&] {
        r = classes->NumArticleCourant;
        return false;
      },
      ANumeroEleve, true, ADebut, AFin);
  return r;
}

void Inserer(core::TCardinalDynArray& AListe, Cardinal ANumero) {
  const auto p = std::lower_bound(AListe.begin(), AListe.end(), ANumero);
  if (p == AListe.end() || *p != ANumero) AListe.insert(p, ANumero);
}

// Each model in the main index's order, a copy handed to AChanger; those it
// changed are saved.
template <class F>
void CorrigerChaqueModele(F&& AChanger) {
  TXiBulletin* t = BaseVlq().Bulletins;
  if (!t) return;
  for (const Cardinal n : t->NumerosArticles()) {
    const TypeBulletin* lu = t->Lire(n);
    if (!lu) continue;
    TypeBulletin b = *lu;
    if (AChanger(b)) ModifierBulletin(n, b);
  }
}

}  // namespace

Cardinal TBulletin::GetArticleNumero(Cardinal ARangBase, const core::String& ANom) {
  model::queries::TBaseXiVlq* base = model::queries::TContexteBaseCourante::BaseDeRang(ARangBase);
  return base ? NumeroDeNom(base->XiBulletin(), ANom) : 0;
}

Cardinal TBulletin::GetArticleNumero(const core::String& ANom) { return NumeroDeNom(BaseVlq().Bulletins, ANom); }

bool TBulletin::ArticleReference(Cardinal ANumero) {
  const TXiBulletin* t = BaseVlq().Bulletins;
  const auto* relations = BaseVlq().RelationsPeriodeNotationClasse;
  if (!t || ANumero == 0 || !t->Lire(ANumero) || !relations) return false;
  return ParcourirRelationsPeriodeNotationClasse(
      [&] { return relations->ArticleCourant.NumeroBulletin == ANumero; });
}

bool TBulletin::SuppressionArticleImpossible(Cardinal ANumero) {
  TXiBulletin* t = BaseVlq().Bulletins;
  return (t && !t->EstSupprimable(ANumero)) || ArticleReference(ANumero);
}

core::String TBulletin::StrNom(Cardinal ANumero) {
  const TXiBulletin* t = BaseVlq().Bulletins;
  const TypeBulletin* b = t && ANumero ? t->Lire(ANumero) : nullptr;
  return b ? b->Nom.VersChaine() : core::String();
}

bool ModifierBulletin(Cardinal ANumeroBulletin, const TypeBulletin& ABulletin) {
  // The contract takes the row by address in its table's layout.
  const auto& ligne = reinterpret_cast<const model::contracts::TypeBulletin&>(ABulletin);
  return enveloppes::Appeler<IServiceBulletin>(
      [&](IServiceBulletin& s) { return s.Modifier(ANumeroBulletin, ligne); });
}

void CorrigerBulletinsAnciennesVersions(const core::TypeVersion& AVersion) {
  const core::String ancien = core::Traduire(u"VlqBulletinOldAFPS");
  // Without a text for the old heading, a model whose heading is blank is
  // no old model: nothing is renamed.
  if (AVersion.InferieurA(core::TypeVersion(10, 0, 0, 8)) && !ancien.empty()) {
    const core::String nouveau = core::Traduire(u"VlqBulletinAFPS");
    CorrigerChaqueModele([&](TypeBulletin& b) {
      if (b.AFPS.IntituleBulletin.VersChaine() != ancien) return false;
      b.AFPS.IntituleBulletin = nouveau;
      return true;
    });
  }
  if (AVersion.InferieurA(core::TypeVersion(11, 0, 0, 0)))
    CorrigerChaqueModele([](TypeBulletin& b) {
      b.AfficherAbsences_Entete = false;
      b.PreciserAbsencesInjustifiees_Entete = false;
      b.AfficherRetards_Entete = false;
      b.PreciserRetardsInjustifies_Pied = false;
      b.AfficherHCoursManquees_Entete = false;
      return true;
    });
}

TypeNote ToleranceEvolutionDeLaClasse(Cardinal ANumeroClasse) {
  const TBaseVlq& base = BaseVlq();
  TXiBulletin* t = base.Bulletins;
  if (!t || !base.Classes || !base.Classes->Lire(ANumeroClasse)) return 0;
  TSauvegardeCurseur classe(base.Classes);
  TSauvegardeCurseur relation(base.RelationsPeriodeNotationClasse);
  base.Classes->AccederParNumero(ANumeroClasse);
  Cardinal modele =
      NumeroBulletinDeLaPeriodePourLaClasseCourante(TContextePeriodeNotation::Courant().NumeroPeriodeNotationCourante);
  if (modele == 0) modele = t->IndexCreation()->NumeroDuRang(1);
  const TypeBulletin* b = modele ? t->Lire(modele) : nullptr;
  const Cardinal tolerance = b ? b->EvolutionEleve.Tolerance : 0;
  return tolerance > 0 ? ReelEnNote(tolerance / 10.0) : 0;
}

Cardinal NombreAppreciationsAffichees() {
  const TypeBulletin* b = ModeleCourant();
  if (!b) return 0;
  return static_cast<Cardinal>(
      std::count_if(b->Appreciations.begin(), b->Appreciations.end(), [](const auto& a) { return a.Affiche; }));
}

void BulletinsDesClassesDuGroupe(core::TCardinalDynArray& AListe, const model::queries::TypePeriodeNotationCalcul& AContexte) {
  const TBaseVlq& base = BaseVlq();
  if (!base.Eleves || !base.Classes) return;
  TSauvegardeCurseur classe(base.Classes);
  TSauvegardeCurseur relation(base.RelationsPeriodeNotationClasse);
  const TDateTime debut = AContexte.DateDebutNotation, fin = AContexte.DateFinNotation;
  ParcourirElevesDuGroupeEntreLesDates(
      [&] {
        const Cardinal c = ClasseDeLEleve(base.Eleves->NumArticleCourant, debut, fin);
        if (c == 0) return false;
        base.Classes->AccederParNumero(c);
        if (const Cardinal m = NumeroBulletinDeLaPeriodePourLaClasseCourante(AContexte.NumeroPeriodeNotation))
          Inserer(AListe, m);
        return false;
      },
      false, debut, fin);
}

bool OrientationVisibleSurBulletin(TypeGenreOrientation AGenreOrientation) {
  const TypeBulletin* b = ModeleCourant();
  if (!b || static_cast<size_t>(AGenreOrientation) > static_cast<size_t>(TypeGenreOrientation::CO_OrientationEffective))
    return false;
  return b->OrientationVisible[AGenreOrientation] &&
         PeriodeEstDeGenre(TContextePeriodeNotation::Courant().NumeroPeriodeNotationCourante, AGenreOrientation);
}

}  // namespace business::assessment
