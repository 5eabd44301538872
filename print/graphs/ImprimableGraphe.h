#pragma once
// The printable that lays graphs out, one graph per block and several
// blocks per page, and its variant that writes each graph's title above
// it; and the luminance gradient that paints bars.
#include <memory>
#include <vector>

#include "print/engine/Rapport.h"
#include "print/graphs/GrapheRepartition.h"
#include "print/graphs/OptionsImprimableGraphe.h"

namespace print::graphs {

class TImprimableGraphe : public TImprimable {
 public:
  // Registers with the report and owns the iterator. The options are made
  // here by this class's CreerOptionsGraphe: a derived printable that makes
  // another kind calls SetOptions(CreerOptionsGraphe()) in its constructor.
  TImprimableGraphe(TRapport& ARapport, std::unique_ptr<TSourcesGraphes> ASourcesGraphes);
  ~TImprimableGraphe() override;

  bool ImprimerBloc(TBlocImpression& ABloc, bool AEnHautDePage) override;
  void CalculerTailleBloc(bool AEnHautDePage, bool AModeRenvois, TSize& ATaille, uint8_t& AFlags) override;
  void InitialiserImpression() override;
  void ViderDonnees() override;
  void AvancerBloc() override;
  bool EstTermine() override;
  void ImprimerEnTetePage(TBlocImpression& ABloc, TPoint& AOrigine, TSize& ATaille) override;

  virtual Integer TaillePoliceEnTeteGraphe();
  virtual String NomPoliceEnTeteGraphe();
  virtual std::unique_ptr<TOptionsImprimableGraphe> CreerOptionsGraphe();
  virtual std::vector<String> LignesEnTeteGraphe() { return {}; }
  virtual void DessinerTitreGraphe(TBlocImpression&) {}
  virtual void DessinerGraphe(TBlocImpression& ABloc) = 0;
  virtual Integer HauteurReserveeGraphe(TBlocImpression&) { return 0; }
  virtual void ApresDessinGraphe(TBlocImpression&) {}
  // The title, comment, header and footer fonts take the main font's name
  // and size (the title 3 picas larger).
  virtual void PropagerPolice();

  // Raises std::bad_cast when the options are of another kind.
  TOptionsImprimableGraphe& OptionsGraphe();
  // The block canvas's font := the options' main font, black, plain.
  void AffecterPoliceGraphe(TBlocImpression& ABloc);
  TSourcesGraphes& SourcesGraphes() const { return *FSourcesGraphes; }
  Integer NbGraphesSurPageCourante() const { return FNbGraphesSurPageCourante; }

 protected:
  std::unique_ptr<TSourcesGraphes> FSourcesGraphes;
  Integer FNbGraphesSurPageCourante = 0;
};

class TImprimableGrapheRepartition : public TImprimableGraphe {
 public:
  using TImprimableGraphe::TImprimableGraphe;
  // The current distribution graph's title, when the options want titles
  // and it has one.
  void DessinerTitreGraphe(TBlocImpression& ABloc) override;
  // The block's first line.
  virtual TRect RectTitreGraphe(TBlocImpression& ABloc);
};

// A vertical gradient of horizontal bands from colour A at the top towards
// colour B's luminance, each band one luminance step (or one row per band
// when the steps outnumber the rows). Nothing for an empty height or equal
// colours.
void RemplirDegradeLuminance(TCanvas& ACanvas, const TRect& ARect, TColor ACouleurA, TColor ACouleurB);

}  // namespace print::graphs
