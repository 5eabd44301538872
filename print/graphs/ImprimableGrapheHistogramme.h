#pragma once
// The printable histogram: one graph per meta-subject built from the result
// tables (a class's averages or deviations, a student's evolution over the
// periods, a teacher's class averages by level), each printed in as many
// blocks as its bars need, and every drawing step of a block: the scale,
// the bars in their gradient, values and vertical labels, distributions,
// the class-average line, the level equivalence, the footer and the frame.
#include <memory>

#include "print/engine/ColonnesImprimableGrille.h"
#include "print/graphs/GrapheHistogramme.h"
#include "print/graphs/ImprimableGrapheResultat.h"

namespace print::graphs {

struct TypeResultatEleve;
struct TypeResultatClasse;
struct TypeResultatProfesseur;
struct TypeInfosNiveauProf;
struct TypeInfosMetaMatiere;
struct TypeInfosNiveau;

// The colour of the evolution bars of period position j (from 0): the
// palette's colours 1, 2 and 3, again from the first past the third.
TColor CouleurPeriode(Integer APosition);

class TImprimableGrapheHistogramme : public TImprimableGrapheResultat {
 public:
  TImprimableGrapheHistogramme(TRapport& ARapport, std::unique_ptr<TSourcesGraphes> ASourcesGraphes);

  TOptionsGrapheHistogramme& OptionsHisto();
  std::unique_ptr<TOptionsImprimableGraphe> CreerOptionsGraphe() override;
  TypeInfosImpression GetInfosImpression(Integer AGrapheNumero) override;
  void RemplirListeGraphes() override;
  void CreerGraphesDeListe(const TListeInfosImpression& AListe, TSourcesGraphes::TListeGraphes& AListeGraphes) override;
  // The next graph only once the current one is exhausted.
  void AvancerBloc() override;
  // The first line across the whole page.
  TRect RectTitreGraphe(TBlocImpression& ABloc) override;
  // EExceptionImpressionImpossibleEspace when not one column (or not the
  // first series' extra columns) fits in the page's width.
  void CalculerTailleBloc(bool AEnHautDePage, bool AModeRenvois, TSize& ATaille, uint8_t& AFlags) override;
  // With a dynamic width on a screen or image target, the page is widened
  // so that every graph lies in one block, side by side.
  void InitialiserImpression() override;
  void DessinerGraphe(TBlocImpression& ABloc) override;

  Integer NombreLignesPied();
  const TGrapheHistoMetaMatiere* GrapheCourant() const;
  Integer NombreColonnesParPage() const { return FNombreColonnesParPage; }
  Integer LargeurColonneUnitaire() const { return FLargeurColonneUnitaire; }
  double TailleColonneMM() const { return FTailleColonneMM; }
  const TRect& RectGraphe() const { return FRectGraphe; }

 private:
  struct TContexteBloc;
  void CreerGrapheEvolutionEleve(const TListeInfosImpression& AListe, const TypeResultatEleve& ALigne,
                                 TSourcesGraphes::TListeGraphes& AListeGraphes);
  void CreerGrapheMoyennesClasse(const TListeInfosImpression& AListe, const TypeResultatClasse& ALigne,
                                 TSourcesGraphes::TListeGraphes& AListeGraphes);
  void CreerGrapheEcartClasse(const TListeInfosImpression& AListe, const TypeResultatClasse& ALigne,
                              Integer AEcartMax, TSourcesGraphes::TListeGraphes& AListeGraphes);
  void CreerGrapheProfesseur(const TListeInfosImpression& AListe, const TypeResultatProfesseur& ALigne,
                             const TypeInfosNiveauProf& ANiveau, TSourcesGraphes::TListeGraphes& AListeGraphes);
  // The graph of a meta-subject, with the level's name and average when given.
  TGrapheHistoMetaMatiere& NouveauGraphe(const TListeInfosImpression& AListe, const TypeInfosMetaMatiere& AMeta,
                                         const TypeInfosNiveau* ANiveau, TSourcesGraphes::TListeGraphes& AListeGraphes);

  void DessinerBareme(TContexteBloc& C);
  void DessinerBarres(TContexteBloc& C);
  void DessinerBarre(TContexteBloc& C, Integer AColonne, const TypeClasseRepartition& ABarre);
  void EcrireMoyenneBarre(TContexteBloc& C, Integer AColonne, double AMoyenne);
  void DessinerRepartitionNotes(TContexteBloc& C, Integer AColonne, const TSerieMatiere& ASerie);
  void DessinerMoyenneMatiere(TContexteBloc& C, Integer AColonne, Integer ANombre, double AMoyenne);
  void DessinerEquivalenceNiveau(TContexteBloc& C, const String& ANiveau, double AMoyenne);
  void TracerLigneZero(TContexteBloc& C);
  void DessinerPied(TContexteBloc& C);
  void DessinerCartouche(TContexteBloc& C, const TRect& ARect, const String& ATexte, TColor ACouleur);
  void EncadrerGraphe(TContexteBloc& C);

  String FTitreGraphe;
  TRect FRectGraphe;
  double FTailleColonneMM = 8;
  Integer FLargeurColonneUnitaire = 0;
  Integer FNombreColonnesParPage = 0;
  bool FPageElargie = false;
  TColonnesImprimableGrille FColonnes;
};

}  // namespace print::graphs
