#include "print/graphs/GrapheRepartition.h"

#include <algorithm>

#include "core/Listes.h"

namespace print::graphs {

void RemplirClasseRepartition(TypeClasseRepartition& AClasse, const String& ALibelle, Integer AEtendue,
                              double AFrequence, TColor ACouleur) {
  AClasse.libelle = ALibelle;
  AClasse.etendue = AEtendue;
  AClasse.frequence = AFrequence;
  AClasse.couleur = ACouleur;
}

double TSerieRepartition::SommeEffectifs() const {
  double s = 0;
  for (const auto& c : FTabClasses) s += c.frequence;
  return s;
}

double TSerieRepartition::MaxEffectif() const {
  double m = 0;
  for (const auto& c : FTabClasses) m = std::max(m, c.frequence);
  return m;
}

double TSerieRepartition::MinEffectif() const {
  double m = 0;
  for (const auto& c : FTabClasses) m = std::min(m, c.frequence);
  return m;
}

Integer TGrapheRepartition::AjouterSerie(const String& ATitreSerie) {
  if (!FListeSeries) FListeSeries = std::make_unique<TListeSeries>();
  FListeSeries->push_back(std::make_unique<TSerieRepartition>(ATitreSerie));
  return static_cast<Integer>(FListeSeries->size()) - 1;
}

bool TGrapheRepartition::AjouterClasseDansSerieNumero(Integer ANoSerie, const TypeClasseRepartition& AClasse) {
  if (ANoSerie < 0 || ANoSerie >= NombreSeries())
    throw core::ERangeError("Indice de liste hors limites (" + std::to_string(ANoSerie) + ")");
  TSerieRepartition* serie = (*FListeSeries)[static_cast<size_t>(ANoSerie)].get();
  if (!serie) return false;
  serie->AjouterClasse(AClasse);
  return true;
}

Integer TGrapheRepartition::SommeClassesJusqueSerieNumero(Integer ANoSerie, bool AIncluse) const {
  if (ANoSerie < 0 || ANoSerie >= NombreSeries()) return 0;
  const Integer fin = AIncluse ? ANoSerie + 1 : ANoSerie;
  Integer s = 0;
  for (Integer i = 0; i < fin; ++i)
    if (const auto& serie = (*FListeSeries)[static_cast<size_t>(i)]) s += serie->NombreClasses();
  return s;
}

double TGrapheRepartition::MaxEffectif() const {
  double m = 0;
  if (FListeSeries)
    for (const auto& s : *FListeSeries)
      if (s) m = std::max(m, s->MaxEffectif());
  return m;
}

double TGrapheRepartition::MinEffectif() const {
  double m = 0;
  if (FListeSeries)
    for (const auto& s : *FListeSeries)
      if (s) m = std::min(m, s->MinEffectif());
  return m;
}

Integer TGrapheRepartition::NombreClasses() const {
  Integer n = 0;
  if (FListeSeries)
    for (const auto& s : *FListeSeries)
      if (s) n += s->NombreClasses();
  return n;
}

// Searched by value too: the page printables look up the graph of a page.
TSourcesGraphes::TSourcesGraphes() : FAssociationNumeroGraphePage(0, true) {}

TSourcesGraphes::~TSourcesGraphes() { TSourcesGraphes::Vider(); }

void TSourcesGraphes::SetGraphes(std::unique_ptr<TListeGraphes> AListeGraphes) {
  FListeGraphes = std::move(AListeGraphes);
}

Integer TSourcesGraphes::RemplirSourcesGraphes(const TOptionsImprimableGraphe*) {
  if (!FListeGraphes) {
    // No list yet: nothing can be fetched, so nothing is current.
    FEstEpuise = true;
    FIndiceGrapheCourant = 0;
    return 0;
  }
  FNombreGraphes = static_cast<Integer>(FListeGraphes->size());
  FEstEpuise = false;
  Avancer();
  return FNombreGraphes;
}

void TSourcesGraphes::InitialiserParcours() {
  FIndiceGrapheCourant = 0;
  FEstEpuise = FNombreGraphes < 0;
}

void TSourcesGraphes::Avancer() {
  if (FNombreGraphes <= 0) {
    FEstEpuise = true;
  } else {
    ++FIndiceGrapheCourant;
    FEstEpuise = FIndiceGrapheCourant > FNombreGraphes;
  }
  if (FEstEpuise) FIndiceGrapheCourant = 0;
}

core::TObject* TSourcesGraphes::GetObjetGrapheCourant() const {
  if (FEstEpuise || !FListeGraphes || FIndiceGrapheCourant < 1 ||
      FIndiceGrapheCourant > static_cast<Integer>(FListeGraphes->size()))
    return nullptr;
  return (*FListeGraphes)[static_cast<size_t>(FIndiceGrapheCourant - 1)].get();
}

Integer TSourcesGraphes::AjouterPageDeGrapheCourant(Integer ANumeroPage) {
  FAssociationNumeroGraphePage.SetValeur(FIndiceGrapheCourant, ANumeroPage);
  return FIndiceGrapheCourant;
}

void TSourcesGraphes::Vider() {
  FListeGraphes.reset();
  FNombreGraphes = 0;
  FIndiceGrapheCourant = 0;
  FAssociationNumeroGraphePage.Vider();
}

}  // namespace print::graphs
