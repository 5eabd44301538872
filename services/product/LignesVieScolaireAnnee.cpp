#include "services/product/LignesVieScolaireAnnee.h"

#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_Dispense.h"
#include "model/schoollife/TableVlq_NaturePunition.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "services/product/LignesContrats.h"
#include "services/shared/ImplServiceQdr_ParametresAnnee.h"

namespace services::product {

namespace {

namespace sl = model::schoollife;
namespace mc = model::contracts;
using L = shared::TLignesVieScolaireAnnee;

template <class T, class Table, class F>
std::vector<T> Lignes(Table* ATable, F&& ALigne) {
  std::vector<T> r;
  if (!ATable) return r;
  for (const Cardinal n : ATable->NumerosArticles()) r.push_back(ALigne(n, ATable->Get(n)));
  return r;
}

std::vector<L::TAbsence> Absences(L::TBase& B) {
  return Lignes<L::TAbsence>(B.XiAbsenceEleve(), [](Cardinal n, const sl::TypeAbsenceEleve& a) {
    return L::TAbsence{n, a.PlaceDebut, a.PlaceFin};
  });
}

std::vector<L::TRetard> Retards(L::TBase& B) {
  return Lignes<L::TRetard>(B.XiRetard(), [](Cardinal n, const sl::TypeRetard& r) { return L::TRetard{n, r.Place}; });
}

// Only a class exclusion holds a place; the other kinds are bound by their
// request date alone.
std::vector<L::TPunition> Punitions(L::TBase& B) {
  sl::TXiNaturePunition* natures = B.XiNaturePunition();
  return Lignes<L::TPunition>(B.XiPunition(), [&](Cardinal n, const sl::TypePunition& p) {
    const bool exclusion = natures && natures->Existe(p.NumeroNaturePunition) &&
                           natures->Get(p.NumeroNaturePunition).GenrePunition == sl::TypeGenrePunition::GP_ExclusionCours;
    return L::TPunition{n, p.DateDemande, exclusion, p.PlaceExclusion};
  });
}

std::vector<L::TDispense> Dispenses(L::TBase& B) {
  return Lignes<L::TDispense>(B.XiDispense(), [](Cardinal n, const sl::TypeDispense& d) {
    return L::TDispense{n, d.DateDebut, d.DateFin};
  });
}

// The whole stored row goes back with its new bounds, as the services'
// Modifier expects.
[[nodiscard]] core::TRef<core::IResultat> ModifierAbsence(mc::IServiceAbsenceEleve& AService, L::TBase& B, const L::TAbsence& A) {
  sl::TypeAbsenceEleve r = B.XiAbsenceEleve()->Get(A.Numero);
  r.PlaceDebut = A.PlaceDebut;
  r.PlaceFin = A.PlaceFin;
  return AService.Modifier(A.Numero, shared::ContratDe<mc::TypeAbsenceEleve>(r));
}

[[nodiscard]] core::TRef<core::IResultat> ModifierDispense(mc::IServiceDispense& AService, L::TBase& B, const L::TDispense& D) {
  sl::TypeDispense r = B.XiDispense()->Get(D.Numero);
  r.DateDebut = D.DateDebut;
  r.DateFin = D.DateFin;
  return AService.Modifier(D.Numero, shared::ContratDe<mc::TypeDispense>(r));
}

}  // namespace

void InstallerLignesVieScolaireAnneeVlq() {
  L l;
  l.Absences = &Absences;
  l.ModifierAbsence = &ModifierAbsence;
  l.Retards = &Retards;
  l.Punitions = &Punitions;
  l.Dispenses = &Dispenses;
  l.ModifierDispense = &ModifierDispense;
  shared::InstallerLignesVieScolaireAnnee(std::move(l));
}

}  // namespace services::product
