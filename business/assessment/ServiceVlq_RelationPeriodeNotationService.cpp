#include "business/assessment/ServiceVlq_RelationPeriodeNotationService.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "business/assessment/MemoiresCorrectionServices.h"
#include "business/assessment/ParcoursVlq.h"
#include "business/assessment/ServiceVlq_Service.h"
#include "business/assessment/VlqCalcul.h"
#include "business/assessment/VlqRequetesCourantes.h"
#include "business/assessment/VlqRelationPeriodeNotationClasse.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/contracts/Contrats.h"
#include "model/contracts/EnveloppesBooleennes.h"
#include "objectdb/ChargementBase.h"
#include "objectdb/HookPerime.h"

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
bool ModifierCoefficientNoteHauteRelationPeriodeNotationService(Cardinal ANumero, Cardinal ACoefficient) {
  return Appeler(
      [&](IServiceRelationPeriodeNotationService& s) { return s.ModifierCoefficientNoteHaute(ANumero, ACoefficient); });
}
bool ModifierCoefficientNoteBasseRelationPeriodeNotationService(Cardinal ANumero, Cardinal ACoefficient) {
  return Appeler(
      [&](IServiceRelationPeriodeNotationService& s) { return s.ModifierCoefficientNoteBasse(ANumero, ACoefficient); });
}
bool SupprimerRelationPeriodeNotationService(Cardinal ANumero) {
  return Appeler([&](IServiceRelationPeriodeNotationService& s) { return s.Supprimer(ANumero); });
}

// The table's (period, service) pairs, made from its rows at the first
// question and followed by a hook until the table changes in a way the hook
// cannot follow.
class TMemoireRelationsPeriodeService::TPaires final : public objectdb::THookXi {
 public:
  using R = model::assessment::TypeRelationPeriodeNotationService;
  explicit TPaires(model::assessment::TXiRelationPeriodeNotationService* ATable) : FTable(ATable) {
    if (objectdb::HookPeutSuivre(FTable)) FTable->AjouterHook(this);
  }
  TPaires(const TPaires&) = delete;
  TPaires& operator=(const TPaires&) = delete;

  bool DeLaTable(const objectdb::TXi* ATable) const { return ATable && ATable == FTableHook; }
  bool Existe(Cardinal APeriode, Cardinal AService) {
    // A pair per row: another count means a change the hook was not told
    // of, so read again.
    if (!FPret || FNombre != FTableHook->NombreArticles()) Construire();
    return APeriode < FParPeriode.size() && AService < FParPeriode[APeriode].size() && FParPeriode[APeriode][AService];
  }

  void ApresCreation(Cardinal ANumero) override {
    if (const R* r = Lu(ANumero)) Mettre(Cle(*r), true);
  }
  bool AvantModification(Cardinal ANumero, const void* AAncien, const void*) override {
    Garder(ANumero, AAncien);
    return true;
  }
  void ApresModification(Cardinal ANumero) override {
    const R* r = Lu(ANumero);
    // Most writes leave the pair alone.
    if (r && FAvantNumero == ANumero && Cle(*r) == FAvant) {
      FAvantNumero = 0;
      return;
    }
    if (!Retirer(ANumero)) return;
    if (r) Mettre(Cle(*r), true);
  }
  bool AvantSuppression(Cardinal ANumero, const void* ARecord) override {
    Garder(ANumero, ARecord);
    return true;
  }
  void ApresSuppression(Cardinal ANumero) override { Retirer(ANumero); }
  void HookVider() override { Perimer(); }
  void HookRollback(objectdb::TBackupHook*) override { Perimer(); }

 private:
  using TCle = std::pair<Cardinal, Cardinal>;  // period, service
  static TCle Cle(const R& ARow) { return {ARow.NumeroPeriodeNotation, ARow.NumeroService}; }
  // Row numbers are dense, so one bit per service under each period.
  void Mettre(const TCle& ACle, bool APresente) {
    const auto [p, s] = ACle;
    if (p >= FParPeriode.size()) {
      if (!APresente) return;
      FParPeriode.resize(p + 1);
    }
    std::vector<bool>& v = FParPeriode[p];
    if (s >= v.size()) {
      if (!APresente) return;
      v.resize(std::max<size_t>(s + 1, v.size() * 2));
    }
    if (v[s] == APresente) return;
    v[s] = APresente;
    if (APresente) ++FNombre;
    else --FNombre;
  }
  const R* Lu(Cardinal ANumero) const {
    return FTableHook ? static_cast<const R*>(FTableHook->Contenu(ANumero)) : nullptr;
  }
  void Construire() {
    FParPeriode.clear();
    FNombre = 0;
    if (FTableHook)
      for (const Cardinal n : FTable->NumerosArticles())
        if (const R* r = Lu(n)) Mettre(Cle(*r), true);
    FPret = true;
  }
  void Perimer() {
    FPret = false;
    FParPeriode.clear();
    FNombre = 0;
  }
  void Garder(Cardinal ANumero, const void* ARecord) {
    FAvantNumero = ANumero;
    FAvant = Cle(*static_cast<const R*>(ARecord));
  }
  // Takes out the pair the row held before its change; false, and the set
  // out of date, when no "before" matches the row.
  bool Retirer(Cardinal ANumero) {
    const bool suivi = FAvantNumero == ANumero;
    FAvantNumero = 0;
    if (!suivi) {
      Perimer();
      return false;
    }
    Mettre(FAvant, false);
    return true;
  }

  model::assessment::TXiRelationPeriodeNotationService* FTable;  // not owned
  std::vector<std::vector<bool>> FParPeriode;
  Cardinal FNombre = 0;  // pairs set
  bool FPret = false;
  Cardinal FAvantNumero = 0;
  TCle FAvant{};
};

// The closing of each (class, period) asked, until the class-period rows change.
class TMemoireRelationsPeriodeService::TClotures final : public objectdb::THookPerime {
 public:
  explicit TClotures(objectdb::TXi* ATable) {
    if (objectdb::HookPeutSuivre(ATable)) ATable->AjouterHook(this);
  }
  TClotures(const TClotures&) = delete;
  TClotures& operator=(const TClotures&) = delete;

  bool DeLaTable(const objectdb::TXi* ATable) const { return ATable && ATable == FTableHook; }
  bool Cloturee(Cardinal APeriode, Cardinal AClasse) {
    const uint64_t cle = uint64_t{APeriode} << 32 | AClasse;
    if (const auto c = FConnues.find(cle); c != FConnues.end()) return c->second;
    const bool cloturee = PeriodeClotureePourLaClasse(APeriode, AClasse);
    FConnues.emplace(cle, cloturee);
    return cloturee;
  }

 private:
  void Perimer() override { FConnues.clear(); }
  std::unordered_map<uint64_t, bool> FConnues;
};

namespace {

thread_local TMemoireRelationsPeriodeService::TPaires* GPaires = nullptr;
thread_local TMemoireRelationsPeriodeService::TClotures* GClotures = nullptr;

// PeriodeClotureePourLesClasses, from the memory when one follows the
// current base's class-period rows.
bool PeriodeCloturee(Cardinal APeriode, const std::vector<Cardinal>& AClasses) {
  if (!GClotures || !GClotures->DeLaTable(BaseVlq().RelationsPeriodeNotationClasse))
    return PeriodeClotureePourLesClasses(APeriode, AClasses);
  for (Cardinal c : AClasses)
    if (GClotures->Cloturee(APeriode, c)) return true;
  return false;
}

// Whether the pair has its row: from the memory when one follows the
// current base's table, else by the unique index.
bool RelationExiste(Cardinal APeriode, Cardinal AService) {
  auto* relations = BaseVlq().RelationsPeriodeNotationService;
  if (!relations) return false;
  if (GPaires && GPaires->DeLaTable(relations)) return GPaires->Existe(APeriode, AService);
  return relations->NumeroArticleDePeriodeNotationEtService(APeriode, AService) != 0;
}

}  // namespace

TMemoireRelationsPeriodeService::TMemoireRelationsPeriodeService()
    : FPaires(std::make_unique<TPaires>(BaseVlq().RelationsPeriodeNotationService)),
      FClotures(std::make_unique<TClotures>(BaseVlq().RelationsPeriodeNotationClasse)) {
  GPaires = FPaires.get();
  GClotures = FClotures.get();
}

TMemoireRelationsPeriodeService::~TMemoireRelationsPeriodeService() {
  if (GPaires == FPaires.get()) GPaires = nullptr;
  if (GClotures == FClotures.get()) GClotures = nullptr;
}

namespace {

const model::assessment::TypeRelationPeriodeNotationService* RelationDuPere(Cardinal AService, Cardinal APeriode) {
  const TBaseVlq& b = BaseVlq();
  if (!b.Services || !b.RelationsPeriodeNotationService) return nullptr;
  const Cardinal pere = b.Services->GetNumeroPere(AService);
  return b.RelationsPeriodeNotationService->Lire(
      b.RelationsPeriodeNotationService->NumeroRelationPourPeriodeNotationEtService(APeriode, pere));
}

}  // namespace

bool PeriodeActiveDuServicePere(Cardinal ANumeroService, Cardinal ANumeroPeriodeNotation) {
  const auto* r = RelationDuPere(ANumeroService, ANumeroPeriodeNotation);
  return !r || r->PeriodeActive;
}

bool UniquementNotesSupA10DuServicePere(Cardinal ANumeroService, Cardinal ANumeroPeriodeNotation) {
  const auto* r = RelationDuPere(ANumeroService, ANumeroPeriodeNotation);
  return r && r->UniquementNotesSupA10;
}

namespace {

// Makes the missing row of the service and period, then sets its activity
// (and a sub-service's notes above 10) as the father's row and the closing
// say; ARefusee is set when its creation was refused.
bool FaireRelationManquante(Cardinal ANumeroService, bool AEstService, Cardinal ANumeroPeriodeNotation,
                            bool ACloturee, bool& ARefusee) {
  Cardinal cree = 0;
  if (!CreerRelationPeriodeNotationService(ANumeroPeriodeNotation, ANumeroService, cree)) {
    ARefusee = true;
    return false;
  }
  if (AEstService) return ModifierPeriodeActiveRelationPeriodeNotationService(cree, !ACloturee);
  // The father's row read once for both settings, before either write.
  const auto* pere = RelationDuPere(ANumeroService, ANumeroPeriodeNotation);
  const bool activeDuPere = !pere || pere->PeriodeActive;
  const bool supA10DuPere = pere && pere->UniquementNotesSupA10;
  const bool active = ModifierPeriodeActiveRelationPeriodeNotationService(cree, !ACloturee && activeDuPere);
  return ModifierUniquementNotesSupA10RelationPeriodeNotationService(cree, supA10DuPere) && active;
}

// The row of the service and period, made when missing; ARefusee is set
// when its creation was refused.
bool CreerRelationManquante(Cardinal ANumeroService, Cardinal ANumeroPeriodeNotation, bool& ARefusee) {
  const TBaseVlq& b = BaseVlq();
  auto* services = b.Services;
  auto* relations = b.RelationsPeriodeNotationService;
  const model::assessment::TypeService* s = services ? services->Lire(ANumeroService) : nullptr;
  if (!s || !relations || s->EstPartie()) return false;
  if (RelationExiste(ANumeroPeriodeNotation, ANumeroService)) return true;
  const bool estService = s->GetEstService();
  return FaireRelationManquante(ANumeroService, estService, ANumeroPeriodeNotation,
                                PeriodeClotureePourLeService(ANumeroPeriodeNotation, ANumeroService), ARefusee);
}

}  // namespace

bool CreerRelationManquantePeriodeService(Cardinal ANumeroService, Cardinal ANumeroPeriodeNotation) {
  bool refusee = false;
  return CreerRelationManquante(ANumeroService, ANumeroPeriodeNotation, refusee);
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

// --- upkeep and propagation

namespace {

using model::assessment::TypeRelationPeriodeNotationService;
using model::assessment::TypeService;
using GP = model::shared::TypeGenrePeriodeNotation;

// The standard periods of a class's kind, then the user periods, in order.
std::vector<Cardinal> PeriodesDeLaClasse(const TBaseVlq& B, Cardinal AClasse) {
  std::vector<Cardinal> r;
  if (!B.PeriodesNotation) return r;
  const auto* classe = B.Classes ? B.Classes->Lire(AClasse) : nullptr;
  std::vector<GP> genres;
  switch (classe ? classe->GenreNotation : TypeGenreNotation::Aucun) {
    case TypeGenreNotation::Trimestrielle: genres = {GP::pnTrimestre1, GP::pnTrimestre2, GP::pnTrimestre3}; break;
    case TypeGenreNotation::Semestrielle: genres = {GP::pnSemestre1, GP::pnSemestre2}; break;
    case TypeGenreNotation::Annuelle: genres = {GP::pnAnnuelle}; break;
    default: break;
  }
  for (GP g : genres)
    if (const Cardinal n = B.PeriodesNotation->GetPeriodeStd(g)) r.push_back(n);
  for (Cardinal n : B.PeriodesNotation->NumerosArticles())
    if (B.PeriodesNotation->GetGenrePeriode(n) == GP::pnUtilisateur) r.push_back(n);
  return r;
}

// Active in the period, a part reading its group service's row; no row, not active.
bool Active(const TBaseVlq& B, Cardinal AService, Cardinal APeriode) {
  const auto* r = B.RelationsPeriodeNotationService->Lire(
      B.RelationsPeriodeNotationService->NumeroRelationPourPeriodeNotationEtService(APeriode, AService));
  return r && r->PeriodeActive;
}

// The service's own row for the period switched, then its periods aligned.
void ChangerActivite(const TBaseVlq& B, Cardinal AService, Cardinal APeriode, bool AActive) {
  const Cardinal n = B.RelationsPeriodeNotationService->NumeroArticleDePeriodeNotationEtService(APeriode, AService);
  if (n == 0) return;
  ModifierPeriodeActiveRelationPeriodeNotationService(n, AActive);
  AlignerActivitesPeriodesDuService(AService, APeriode, AActive);
}

void ChangerActiviteDesSousMatieres(const TBaseVlq& B, Cardinal AService, Cardinal APeriode, bool AActive) {
  TCardinalDynArray sous;
  NumerosServicesDeSousMatiereDuServiceNumero(AService, sous);
  for (Cardinal t : sous) ChangerActivite(B, t, APeriode, AActive);
}

}  // namespace

bool ParcourirRelationsDuServiceCourant(const TRappelParcours& ARappel) {
  const TBaseVlq& b = BaseVlq();
  auto* relations = b.RelationsPeriodeNotationService;
  if (!relations || !b.Services || !b.PeriodesNotation || b.Services->NumArticleCourant == 0) return false;
  TSauvegardeCurseur sauveRelations(relations);
  TSauvegardeCurseur sauvePeriodes(b.PeriodesNotation);
  for (Cardinal n : relations->NumerosArticlesDeServiceNumero(b.Services->NumArticleCourant)) {
    if (!relations->AccederParNumero(n)) continue;
    b.PeriodesNotation->AccederParNumero(relations->ArticleCourant.NumeroPeriodeNotation);
    if (ARappel()) return true;
  }
  return false;
}

namespace {

// False when the row was missing and its creation refused.
bool CreerRelationPeriodeZero(Cardinal ANumeroService) {
  const TBaseVlq& b = BaseVlq();
  const TypeService* s = b.Services ? b.Services->Lire(ANumeroService) : nullptr;
  if (!s || !b.RelationsPeriodeNotationService || !s->GetEstService() || s->EstPartie()) return true;
  if (RelationExiste(0, ANumeroService)) return true;
  TSauvegardeCurseur sauve(b.RelationsPeriodeNotationService);
  Cardinal cree = 0;
  return CreerRelationPeriodeNotationService(0, ANumeroService, cree);
}

}  // namespace

void CreerRelationPeriodeZeroDuService(Cardinal ANumeroService) { CreerRelationPeriodeZero(ANumeroService); }

// Period 0 for a subject service, then each missing period as
// CreerRelationManquante makes it, the classes that decide the service's
// closing read once, at its first missing period (creating period rows
// changes neither the service nor its parts).
bool CompleterRelationsDuService(Cardinal ANumeroService, TMemoireFilsDesServices* AFils) {
  const TBaseVlq& b = BaseVlq();
  bool refusee = !CreerRelationPeriodeZero(ANumeroService);
  auto* relations = b.RelationsPeriodeNotationService;
  if (!b.PeriodesNotation || !relations) return !refusee;
  const TypeService* s = b.Services ? b.Services->Lire(ANumeroService) : nullptr;
  if (!s || s->EstPartie()) return !refusee;
  const bool estService = s->GetEstService();
  TSauvegardeCurseur sauve(relations);
  std::optional<std::vector<Cardinal>> classes;
  for (Cardinal p : b.PeriodesNotation->NumerosArticles()) {
    if (RelationExiste(p, ANumeroService)) continue;
    if (!classes) classes = ClassesDeClotureDuService(ANumeroService, AFils);
    FaireRelationManquante(ANumeroService, estService, p, PeriodeCloturee(p, *classes), refusee);
  }
  return !refusee;
}

bool CreerRelationsManquantesDuService(Cardinal ANumeroService, TMemoireFilsDesServices* AFils) {
  CompleterRelationsDuService(ANumeroService, AFils);
  return true;
}

bool CreerRelationsManquantesDeLaPeriode(Cardinal ANumeroPeriodeNotation) {
  const TBaseVlq& b = BaseVlq();
  if (!b.Services || !b.RelationsPeriodeNotationService) return true;
  TSauvegardeCurseur sauve(b.RelationsPeriodeNotationService);
  for (Cardinal s : b.Services->NumerosArticles()) CreerRelationManquantePeriodeService(s, ANumeroPeriodeNotation);
  return true;
}

void ModifierArrondiDuService(Cardinal ANumeroService, model::assessment::TypeArrondi AArrondi) {
  const TBaseVlq& b = BaseVlq();
  if (!b.Services || !b.RelationsPeriodeNotationService) return;
  if (b.Services->EstServicePartie(ANumeroService)) ANumeroService = b.Services->GetNumeroPere(ANumeroService);
  if (const Cardinal n = b.RelationsPeriodeNotationService->NumeroArticleDePeriodeNotationEtService(0, ANumeroService))
    ModifierArrondiRelationPeriodeNotationService(n, AArrondi);
}

void SupprimerArrondisServicesDeLaClasseCourante() {
  auto* services = BaseVlq().Services;
  if (!services) return;
  ParcourirServicesDeLaClasseCourante(
      [&] {
        ModifierArrondiDuService(services->NumArticleCourant, model::assessment::TypeArrondi::PasDArrondi);
        return false;
      },
      true);
}

void ModifierMoyenneParSousMatiereRelationCourante(bool AMoyenneParSousMatiere) {
  auto* relations = BaseVlq().RelationsPeriodeNotationService;
  if (relations && relations->NumArticleCourant != 0)
    ModifierMoyenneParSousMatiereRelationPeriodeNotationService(relations->NumArticleCourant, AMoyenneParSousMatiere);
}

bool ServiceCompatibleAuxPeriodes(Cardinal ANumeroServiceCourant, Cardinal ANumeroService) {
  const TBaseVlq& b = BaseVlq();
  const TypeService* c = b.Services ? b.Services->Lire(ANumeroServiceCourant) : nullptr;
  if (!c || !b.RelationsPeriodeNotationService) return false;
  if (b.Services->EstServicePartie(ANumeroService)) ANumeroService = b.Services->GetNumeroPere(ANumeroService);
  bool ensemble = false;
  for (Cardinal p : PeriodesDeLaClasse(b, c->NumeroClasse)) {
    if (!Active(b, ANumeroService, p)) continue;
    if (!Active(b, ANumeroServiceCourant, p)) return false;
    ensemble = true;
  }
  return ensemble;
}

void VerifierRattachementsDesServicesParties(Cardinal ANumeroService) {
  const TBaseVlq& b = BaseVlq();
  auto* services = b.Services;
  if (!services || !b.RelationsPeriodeNotationService) return;
  // Each part, then the class shares of the service's sub-subject services.
  std::vector<Cardinal> visites;
  TCardinalDynArray sous;
  NumerosServicesDeSousMatiereDuServiceNumero(ANumeroService, sous);
  for (Cardinal partie : services->NumerosServicesPartiesDuServiceNumero(ANumeroService)) {
    visites.push_back(partie);
    const TypeService* p = services->Lire(partie);
    for (Cardinal x : sous)
      for (Cardinal part : services->NumerosServicesPartiesDuServiceNumero(x))
        if (p && services->Lire(part) && services->Lire(part)->NumeroClasse == p->NumeroClasse) visites.push_back(part);
  }
  for (Cardinal v : visites) {
    const TypeService* s = services->Lire(v);
    if (!s || s->IdentServiceRattachement == 0) continue;
    const Cardinal rattachement = services->GetNumeroServiceRattachement(*s);
    const Cardinal pere = services->GetNumeroPere(*s);
    bool commune = false;
    for (Cardinal p : PeriodesDeLaClasse(b, s->NumeroClasse))
      if (Active(b, rattachement, p) && Active(b, pere, p)) {
        commune = true;
        break;
      }
    if (!commune) AffecterRattachementService(v, 0);
  }
}

void PropagerActiviteRelationPeriodeService(Cardinal ANumeroRelation) {
  const TBaseVlq& b = BaseVlq();
  if (!b.Services || !b.RelationsPeriodeNotationService) return;
  const TypeRelationPeriodeNotationService* r = b.RelationsPeriodeNotationService->Lire(ANumeroRelation);
  if (!r) return;
  const Cardinal service = r->NumeroService, periode = r->NumeroPeriodeNotation;
  const bool active = r->PeriodeActive;
  AlignerActivitesPeriodesDuService(service, periode, active);
  const TypeService* s = b.Services->Lire(service);
  if (!s || !s->GetEstService()) return;
  const bool enGroupe = s->NumeroGroupe != 0;
  ChangerActiviteDesSousMatieres(b, service, periode, active);
  if (active) return;
  if (enGroupe) {
    VerifierRattachementsDesServicesParties(service);
    return;
  }
  // The services attached here lose the period in their own trees.
  for (Cardinal rattache : b.Services->NumerosServicesRattachesAuServiceNumero(service)) {
    const Cardinal pere = b.Services->GetNumeroPere(rattache);
    ChangerActivite(b, pere, periode, false);
    ChangerActiviteDesSousMatieres(b, pere, periode, false);
    VerifierRattachementsDesServicesParties(pere);
  }
}

void ConvertirRelationsPeriodeNotationService(const objectdb::TChargementBase& AChargement) {
  auto* relations = BaseVlq().RelationsPeriodeNotationService;
  if (!relations || !AChargement.EnConversion()) return;
  constexpr Cardinal kUn = 256;
  for (Cardinal n : relations->NumerosArticles()) {
    const TypeRelationPeriodeNotationService* r = relations->Lire(n);
    if (!r) continue;
    const bool haute = !EstNoteRenseignee(r->CoefficientNoteHaute), basse = !EstNoteRenseignee(r->CoefficientNoteBasse);
    if (haute) ModifierCoefficientNoteHauteRelationPeriodeNotationService(n, kUn);
    if (basse) ModifierCoefficientNoteBasseRelationPeriodeNotationService(n, kUn);
  }
}

}  // namespace business::assessment
