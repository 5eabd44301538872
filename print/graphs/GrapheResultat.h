#pragma once
// What the result graphs share: their options (which graph, for whom, a
// few layout choices), the graph base with the grading scale that bounds
// the value axis and a page-break request, and the print list turned into
// an index array.
#include <memory>

#include "core/TableauIndex.h"
#include "print/graphs/GrapheRepartition.h"
#include "print/graphs/InfosImpression.h"
#include "print/graphs/OptionsImprimableGraphe.h"

namespace print::graphs {

enum class TypeImpGrapheResultat : uint8_t {
  impAraignee,
  impHistogrammeMoyennes,
  impHistogrammeEcart,
  impHistogrammeEvolution,
};
enum class TypeImpGrapheGenreDonnees : uint8_t { grapheProfesseur, grapheEleve, grapheClasse };

class TOptionsGrapheResultat : public TOptionsImprimableGraphe {
 public:
  TOptionsGrapheResultat();
  // Besides the list's keys, "EstTitreNominatif", "EstGrapheComparaison"
  // and "AvecLignePiedMatiere", each read only when present.
  void LireProps(const TProprietes& AProps) override;
  void EcrireProps(TProprietes& AProps) const override;
  // The title of that kind of graph; empty for another value.
  void InitTitre(TypeImpGrapheResultat AGraphe);

  TypeImpGrapheResultat FGrapheImp = TypeImpGrapheResultat::impAraignee;
  TypeImpGrapheGenreDonnees FGenreDonneesImp = TypeImpGrapheGenreDonnees::grapheEleve;
  bool FAvecBareme = true;
  bool FEstGrapheComparaison = true;
  bool FEstTitreNominatif = false;
  bool FAvecLignePiedMatiere = false;
  std::unique_ptr<TOptionsMultiImprimableBulletin> FOptionsMultiImprimableBulletin;
  bool FAvecServicesNonVisible = false;
};

struct TypeBareme {
  double Max = 0;
  double Min = 0;
};

class TGrapheResultat : public TGrapheRepartition {
 public:
  // The scale runs from 0 to the integer part of the current base's
  // service grading scale (0 without a base).
  TGrapheResultat();
  void SetBareme(double AMax, double AMin) { FBareme = {AMax, AMin}; }
  const TypeBareme& Bareme() const { return FBareme; }
  bool CourantDemandeSautDePage() const { return FForcerSautDePage; }

  bool FForcerSautDePage = false;
  TypeBareme FBareme;
};

class TGrapheServive {
 public:
  TGrapheServive() = delete;
  // Appends, in list order, each record's student, or its class when it has
  // none; nothing when the array has no storage.
  static void RemplirTableIndiceAvecListeCardinal(const TListeInfosImpression& AListe,
                                                  core::TypeTableauIndices& ATable);
};

}  // namespace print::graphs
