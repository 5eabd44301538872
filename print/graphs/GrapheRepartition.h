#pragma once
// The data of a distribution graph: a graph holds series, a series holds
// classes, a class is a labelled bar with a frequency and a colour; and the
// iterator over the graphs of one print pass, which remembers on which page
// each graph was drawn.
#include <memory>
#include <vector>

#include "core/Association.h"
#include "core/ObjetInterfacable.h"
#include "core/Types.h"
#include "platform/Canvas.h"

namespace print::graphs {

using core::Integer;
using core::String;
using platform::TColor;

class TOptionsImprimableGraphe;

// One bar. etendue is the bar's position or extent, as the graph that
// fills it decides; frequence may be negative (deviation graphs).
struct TypeClasseRepartition {
  String libelle;
  Integer etendue = 0;
  double frequence = 0;
  TColor couleur = 0;
};
using TypeSerieRepartition = std::vector<TypeClasseRepartition>;

void RemplirClasseRepartition(TypeClasseRepartition& AClasse, const String& ALibelle, Integer AEtendue,
                              double AFrequence, TColor ACouleur);

class TSerieRepartition : public core::TObject {
 public:
  explicit TSerieRepartition(String ATitre = {}) : FTitre(std::move(ATitre)) {}
  Integer NombreClasses() const { return static_cast<Integer>(FTabClasses.size()); }
  void AjouterClasse(const TypeClasseRepartition& AClasse) { FTabClasses.push_back(AClasse); }
  double SommeEffectifs() const;
  // From 0: an axis from MinEffectif to MaxEffectif always holds 0.
  double MaxEffectif() const;
  double MinEffectif() const;

  String FTitre;
  TypeSerieRepartition FTabClasses;
};

class TGrapheRepartition : public core::TObject {
 public:
  using TListeSeries = std::vector<std::unique_ptr<TSerieRepartition>>;

  // Creates the list on first use; the new series' index.
  virtual Integer AjouterSerie(const String& ATitreSerie);
  // A copy of the class at the end of that series; false when the list
  // holds no series object there. An index outside the list raises
  // core::ERangeError.
  bool AjouterClasseDansSerieNumero(Integer ANoSerie, const TypeClasseRepartition& AClasse);
  // The classes of the series before ANoSerie, and of ANoSerie itself when
  // included; 0 without series or for an index at or past the count.
  Integer SommeClassesJusqueSerieNumero(Integer ANoSerie, bool AIncluse) const;
  double MaxEffectif() const;
  double MinEffectif() const;
  Integer NombreSeries() const { return FListeSeries ? static_cast<Integer>(FListeSeries->size()) : 0; }
  Integer NombreClasses() const;
  TListeSeries* ListeSeries() const { return FListeSeries.get(); }

  std::unique_ptr<TListeSeries> FListeSeries;  // null until the first series
  String FTitre;
};

// The graphs of one pass (any objects; the result graphs put distribution
// graphs there), walked from 1 to NombreGraphes.
class TSourcesGraphes : public core::TObject {
 public:
  using TListeGraphes = std::vector<std::unique_ptr<core::TObject>>;

  TSourcesGraphes();
  ~TSourcesGraphes() override;

  // Frees the old list and its graphs, takes the new one.
  void SetGraphes(std::unique_ptr<TListeGraphes> AListeGraphes);
  // Starts the walk on the list's first graph; the count. Without a list the
  // iterator is left exhausted and the count is 0. The options are not read.
  Integer RemplirSourcesGraphes(const TOptionsImprimableGraphe* AOptions);
  void InitialiserParcours();
  // Past the last graph (or with none) the iterator is exhausted, index 0.
  void Avancer();
  bool EstEpuise() const { return FEstEpuise; }
  Integer NumeroCourant() const { return FIndiceGrapheCourant; }
  // Null when exhausted.
  core::TObject* GetObjetGrapheCourant() const;
  // Records the page of the current graph; the graph's number.
  Integer AjouterPageDeGrapheCourant(Integer ANumeroPage);
  // Frees the list and its graphs, counts back to 0, pages forgotten.
  virtual void Vider();

  TListeGraphes* ListeGraphes() const { return FListeGraphes.get(); }
  Integer NombreGraphes() const { return FNombreGraphes; }
  const core::TAssociationIntegerInteger& AssociationNumeroGraphePage() const { return FAssociationNumeroGraphePage; }

 private:
  std::unique_ptr<TListeGraphes> FListeGraphes;
  bool FEstEpuise = true;
  Integer FNombreGraphes = 0;
  Integer FIndiceGrapheCourant = 0;
  core::TAssociationIntegerInteger FAssociationNumeroGraphePage;
};

}  // namespace print::graphs
