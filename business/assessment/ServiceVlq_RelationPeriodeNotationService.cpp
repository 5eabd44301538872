#include "business/assessment/ServiceVlq_RelationPeriodeNotationService.h"

#include "business/assessment/ParcoursVlq.h"
#include "business/assessment/VlqRequetesCourantes.h"
#include "business/assessment/VlqRelationPeriodeNotationClasse.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/contracts/Contrats.h"
#include "model/contracts/EnveloppesBooleennes.h"

namespace business::assessment {

namespace {

using model::contracts::IServiceRelationPeriodeNotationService;

template <class F>
bool Appeler(F&& AAppel) {
  return model::contracts::EnveloppeBooleenne<IServiceRelationPeriodeNotationService>(BaseVlq().Proxies,
                                                                                      std::forward<F>(AAppel));
}

}  // namespace

bool CreerRelationPeriodeNotationService(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroService,
                                         Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  auto* relations = BaseVlq().RelationsPeriodeNotationService;
  if (!relations) return false;
  return model::contracts::EnveloppeCreation<IServiceRelationPeriodeNotationService>(
      BaseVlq().Proxies, *relations, [&](IServiceRelationPeriodeNotationService& s, Cardinal& cree) {
        auto r = s.Creer(ANumeroPeriodeNotation, ANumeroService, cree);
        ANumeroCree = cree;
        return r;
      });
}

bool ModifierPeriodeActiveRelationPeriodeNotationService(Cardinal ANumero, bool AActiverPeriode) {
  return Appeler([&](IServiceRelationPeriodeNotationService& s) { return s.ModifierPeriodeActive(ANumero, AActiverPeriode); });
}
bool ModifierMoyenneParSousMatiereRelationPeriodeNotationService(Cardinal ANumero, bool AMoyenneParSousMatiere) {
  return Appeler([&](IServiceRelationPeriodeNotationService& s) {
    return s.ModifierMoyenneParSousMatiere(ANumero, AMoyenneParSousMatiere);
  });
}
bool ModifierAvecBonusRelationPeriodeNotationService(Cardinal ANumero, bool AAvecBonus) {
  return Appeler([&](IServiceRelationPeriodeNotationService& s) { return s.ModifierAvecBonus(ANumero, AAvecBonus); });
}
bool ModifierUniquementNotesSupA10RelationPeriodeNotationService(Cardinal ANumero, bool AUniquementNotesSupA10) {
  return Appeler([&](IServiceRelationPeriodeNotationService& s) {
    return s.ModifierUniquementNotesSupA10(ANumero, AUniquementNotesSupA10);
  });
}
bool ModifierCoefficientServiceRelationPeriodeNotationService(Cardinal ANumero, Cardinal ACoefficient) {
  return Appeler(
      [&](IServiceRelationPeriodeNotationService& s) { return s.ModifierCoefficientService(ANumero, ACoefficient); });
}
bool ModifierArrondiRelationPeriodeNotationService(Cardinal ANumero, model::assessment::TypeArrondi AArrondi) {
  return Appeler([&](IServiceRelationPeriodeNotationService& s) {
    return s.ModifierArrondi(ANumero, static_cast<model::contracts::TypeArrondi>(AArrondi));
  });
}
bool SupprimerRelationPeriodeNotationService(Cardinal ANumero) {
  return Appeler([&](IServiceRelationPeriodeNotationService& s) { return s.Supprimer(ANumero); });
}

bool CreerRelationManquantePeriodeService(Cardinal ANumeroService, Cardinal ANumeroPeriodeNotation) {
  const TBaseVlq& b = BaseVlq();
  auto* services = b.Services;
  auto* relations = b.RelationsPeriodeNotationService;
  const model::assessment::TypeService* s = services ? services->Lire(ANumeroService) : nullptr;
  if (!s || !relations || s->EstPartie()) return false;
  const bool cloturee = PeriodeClotureePourLeService(ANumeroPeriodeNotation, ANumeroService);
  if (relations->NumeroArticleDePeriodeNotationEtService(ANumeroPeriodeNotation, ANumeroService) != 0) return true;
  Cardinal cree = 0;
  if (!CreerRelationPeriodeNotationService(ANumeroPeriodeNotation, ANumeroService, cree)) return false;
  if (s->GetEstService()) return ModifierPeriodeActiveRelationPeriodeNotationService(cree, !cloturee);
  const Cardinal nPere =
      relations->NumeroRelationPourPeriodeNotationEtService(ANumeroPeriodeNotation, services->GetNumeroPere(*s));
  const model::assessment::TypeRelationPeriodeNotationService* pere = nPere ? relations->Lire(nPere) : nullptr;
  const bool active = ModifierPeriodeActiveRelationPeriodeNotationService(cree, !cloturee && pere && pere->PeriodeActive);
  return ModifierUniquementNotesSupA10RelationPeriodeNotationService(cree, pere && pere->UniquementNotesSupA10) &&
         active;
}

namespace {

using model::params::TypeGenreNotation;

TypeGenreNotation GenreDeLaPeriode(const TBaseVlq& B, Cardinal APeriode) {
  const auto* p = B.PeriodesNotation ? B.PeriodesNotation->Lire(APeriode) : nullptr;
  return p ? p->InfosPeriodeNotation.GenreNotation : TypeGenreNotation::Aucun;
}

// The alignment of one service after the change of one of its rows.
class TAlignement {
 public:
  TAlignement(const TBaseVlq& B, Cardinal AService, TypeGenreNotation AGenreService, TypeGenreNotation AGenrePeriode,
              bool AActive)
      : FBase(B), FService(AService), FG(AGenreService), FP(AGenrePeriode), FA(AActive) {}

  void Annuelle(bool AValeur) {
    const Cardinal annee =
        FBase.PeriodesNotation->GetPeriodeStd(model::shared::TypeGenrePeriodeNotation::pnAnnuelle);
    const Cardinal n = annee ? Relations().NumeroArticleDePeriodeNotationEtService(annee, FService) : 0;
    if (n && !PeriodeVerrouilleePourLeService(annee, FService)) Ecrire(n, AValeur);
  }
  // The rows of the other rhythm (trimesters or semesters) take the change.
  void AutresGenres() {
    for (Cardinal n : Relations().NumerosArticlesDeServiceNumero(FService)) {
      const Cardinal periode = Relations().Lire(n)->NumeroPeriodeNotation;
      const TypeGenreNotation k = GenreDeLaPeriode(FBase, periode);
      if (periode == 0 || (k != TypeGenreNotation::Trimestrielle && k != TypeGenreNotation::Semestrielle) || k == FG ||
          k == FP || PeriodeVerrouilleePourLeService(periode, FService))
        continue;
      Ecrire(n, FA);
    }
  }
  bool ActiveDuGenre(TypeGenreNotation AGenre) {
    for (Cardinal n : Relations().NumerosArticlesDeServiceNumero(FService)) {
      const auto& r = *Relations().Lire(n);
      if (r.NumeroPeriodeNotation != 0 && r.PeriodeActive && GenreDeLaPeriode(FBase, r.NumeroPeriodeNotation) == AGenre)
        return true;
    }
    return false;
  }
  bool Reussi() const { return FReussi; }

 private:
  model::assessment::TXiRelationPeriodeNotationService& Relations() { return *FBase.RelationsPeriodeNotationService; }
  void Ecrire(Cardinal ANumero, bool AValeur) {
    FReussi = ModifierPeriodeActiveRelationPeriodeNotationService(ANumero, AValeur) && FReussi;
  }

  const TBaseVlq& FBase;
  Cardinal FService;
  TypeGenreNotation FG, FP;
  bool FA;
  bool FReussi = true;
};

}  // namespace

bool AlignerActivitesPeriodesDuService(Cardinal ANumeroService, Cardinal ANumeroPeriodeNotation, bool AActive) {
  const TBaseVlq& b = BaseVlq();
  const model::assessment::TypeService* s = b.Services ? b.Services->Lire(ANumeroService) : nullptr;
  if (!s || !b.RelationsPeriodeNotationService || !b.PeriodesNotation) return false;
  const auto* groupe = s->NumeroGroupe && b.Groupes ? b.Groupes->Lire(s->NumeroGroupe) : nullptr;
  const auto* classe = s->NumeroClasse && b.Classes ? b.Classes->Lire(s->NumeroClasse) : nullptr;
  const TypeGenreNotation G =
      groupe ? groupe->GenreNotation : classe ? classe->GenreNotation : TypeGenreNotation::Aucun;
  const TypeGenreNotation P = GenreDeLaPeriode(b, ANumeroPeriodeNotation);
  TAlignement a(b, ANumeroService, G, P, AActive);
  const bool annuelle = P == TypeGenreNotation::Annuelle;
  if (G != TypeGenreNotation::Multiple) {
    if (G != P) return true;
    if (AActive) {
      if (!annuelle) a.Annuelle(true);
    } else if (!annuelle) {
      // Only the last active period of the rhythm switches the others off.
      if (a.ActiveDuGenre(G)) return true;
      a.Annuelle(false);
    }
    a.AutresGenres();
    return a.Reussi();
  }
  // A group of several rhythms: the kinds of its classes over the year decide.
  if (P != TypeGenreNotation::Trimestrielle && P != TypeGenreNotation::Semestrielle && !annuelle) return true;
  if (annuelle) {
    a.AutresGenres();
    return a.Reussi();
  }
  bool trimestres = false, semestres = false;
  if (b.Classes)
    ParcourirClassesDesElevesDuGroupeNumero(
        [&] {
          const TypeGenreNotation k = b.Classes->ArticleCourant.GenreNotation;
          trimestres = trimestres || k == TypeGenreNotation::Trimestrielle;
          semestres = semestres || k == TypeGenreNotation::Semestrielle;
          return false;
        },
        s->NumeroGroupe, detail::PremiereDateAnnee(b), detail::DerniereDateAnnee(b));
  if (AActive) {
    a.Annuelle(true);
    const bool autres = P == TypeGenreNotation::Trimestrielle
                            ? !semestres || !a.ActiveDuGenre(TypeGenreNotation::Semestrielle)
                            : !trimestres || !a.ActiveDuGenre(TypeGenreNotation::Trimestrielle);
    if (autres) a.AutresGenres();
  } else if (!a.ActiveDuGenre(P)) {
    a.Annuelle(false);
    a.AutresGenres();
  }
  return a.Reussi();
}

}  // namespace business::assessment
