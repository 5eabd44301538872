#include "print/graphs/ImprimableGrapheHistogramme.h"

#include <algorithm>
#include <cmath>

#include "business/assessment/VlqCalcul.h"
#include "business/people/VlqClasse.h"
#include "business/people/VlqGroupe.h"
#include "business/people/VlqProfesseur.h"
#include "business/people/CadreObjetsVlq.h"
#include "core/FormatNombres.h"
#include "core/Traduction.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/queries/BaseXiVlq.h"
#include "print/engine/CiblesRapport.h"
#include "print/engine/ConvertisseurUnitesImp.h"
#include "print/engine/DessinImp.h"
#include "print/graphs/ResultatsImpression.h"

namespace print::graphs {

namespace {

namespace as = business::assessment;
namespace pe = business::people;
using platform::TCanvas;
using platform::TPenStyle;

constexpr TColor kRouge = 0x0000FF;
constexpr TColor kBleuRepartition = 0xFF0000;
constexpr TColor kAqua = 0xFFFF00;
constexpr TColor kGris = 0x808080;
constexpr TColor kBlanc = 0xFFFFFF;
constexpr const char16_t* kCleSansNote = u"VlqImprimableGrapheResultatPasDeNote";

String SansNote() { return core::Traduire(kCleSansNote); }
String Valeur(double AValeur) { return core::FormaterReel(u"#0.0#", AValeur); }
bool Nulle(double AValeur) { return std::fabs(AValeur) <= 0.001; }
TColor Couleur(TCouleurResultat ACouleur) { return static_cast<TColor>(ACouleur); }

const TypeTraitsCellule kCadre{TypeTraitCellule::impTraitCadre};

// Puts the canvas's pen back when it leaves scope.
class TGardeStylo {
 public:
  explicit TGardeStylo(platform::TPen& AStylo) : FStylo(AStylo), FSauvegarde(AStylo) {}
  ~TGardeStylo() { FStylo = FSauvegarde; }
  TGardeStylo(const TGardeStylo&) = delete;
  TGardeStylo& operator=(const TGardeStylo&) = delete;

 private:
  platform::TPen& FStylo;
  platform::TPen FSauvegarde;
};

// The rows of a result table in that index's order, up to the first one not
// selected or without average.
template <class T, class I, class F>
void ParcourirLignes(I* AIndex, F AFaire) {
  if (!AIndex) return;
  auto parcours = AIndex->FromStart();
  T r;
  while (parcours.NextArticle(r)) {
    if (!r.InfosPointeur.EstSelectionne || r.InfosPointeur.MoyenneNulle) break;
    AFaire(r);
  }
}

// The grade counts of the distribution from the low to the high whole grade.
void RemplirRepartition(TSerieMatiere& ASerie, const TypeInfosMoyenne& AMoyenne) {
  if (AMoyenne.PtrMoyennesClassees.empty()) return;
  const Integer basse = AMoyenne.MoyenneBasse;
  const Integer haute = std::max<Integer>(AMoyenne.MoyenneHaute - 1, basse);
  for (Integer v = basse; v <= haute && v < static_cast<Integer>(AMoyenne.PtrMoyennesClassees.size()); ++v)
    ASerie.AjouterUneRepartitionDeNotes(static_cast<Cardinal>(v), AMoyenne.PtrMoyennesClassees[v]);
}

// A new series of the graph, its name box in the button face colour.
TSerieMatiere& NouvelleSerie(TGrapheHistoMetaMatiere& AGraphe, const String& ATitre, Integer& ANumero) {
  ANumero = AGraphe.AjouterSerie(ATitre);
  TSerieMatiere& serie = *AGraphe.Serie(ANumero);
  serie.FCouleurMatiere = platform::clBtnFace;
  return serie;
}

bool AvecMoyenneReelle(const TypeInfosServiceClasse& AService) {
  return std::any_of(AService.InfosEleves.begin(), AService.InfosEleves.end(),
                     [](const TypeInfosEleve& e) { return EstNoteResultat(e.MoyenneEleve); });
}

double Ecart(TypeNote A, TypeNote B) {
  const double d = as::NoteEnReel(as::SoustraireNotes(A, B));
  return A < B ? -d : d;
}

}  // namespace

TColor CouleurPeriode(Integer APosition) {
  return TDessinImp::GetCouleurPalette(1 + (APosition < 0 ? 0 : APosition % 3));
}

// What the drawing steps of one block share.
struct TImprimableGrapheHistogramme::TContexteBloc {
  TBlocImpression& Bloc;
  TCanvas& C;
  const TGrapheHistoMetaMatiere& G;
  const TOptionsGrapheHistogramme& O;
  Integer h = 0;      // the standard line height
  Integer w = 0;      // rows of the grid
  Integer Max = 0, Min = 0;
  Integer Barres = 0;  // bars of the block
  Integer Colonnes = 0;
  TGrilleHisto Grille;
  TContexteBloc(TBlocImpression& ABloc, TCanvas& ACanvas, const TGrapheHistoMetaMatiere& AGraphe,
                const TOptionsGrapheHistogramme& AOptions)
      : Bloc(ABloc), C(ACanvas), G(AGraphe), O(AOptions) {}
  TRect Ligne(Integer ALigne, Integer AColonne, Integer ANbColonnes) const {
    return Bloc.GetCellulesParNombre(ALigne, AColonne, 1, ANbColonnes);
  }
};

TImprimableGrapheHistogramme::TImprimableGrapheHistogramme(TRapport& ARapport,
                                                           std::unique_ptr<TSourcesGraphes> ASourcesGraphes)
    : TImprimableGrapheResultat(ARapport, std::move(ASourcesGraphes)) {
  SetOptions(CreerOptionsGraphe());
}

TOptionsGrapheHistogramme& TImprimableGrapheHistogramme::OptionsHisto() {
  return dynamic_cast<TOptionsGrapheHistogramme&>(Options());
}

std::unique_ptr<TOptionsImprimableGraphe> TImprimableGrapheHistogramme::CreerOptionsGraphe() {
  return std::make_unique<TOptionsGrapheHistogramme>();
}

const TGrapheHistoMetaMatiere* TImprimableGrapheHistogramme::GrapheCourant() const {
  return FSourcesGraphes->ListeGraphes()
             ? dynamic_cast<const TGrapheHistoMetaMatiere*>(FSourcesGraphes->GetObjetGrapheCourant())
             : nullptr;
}

Integer TImprimableGrapheHistogramme::NombreLignesPied() { return OptionsHisto().FAvecLignePiedMatiere ? 2 : 1; }

TypeInfosImpression TImprimableGrapheHistogramme::GetInfosImpression(Integer AGrapheNumero) {
  const auto* liste = FSourcesGraphes->ListeGraphes();
  if (!liste || AGrapheNumero < 1 || static_cast<size_t>(AGrapheNumero) > liste->size()) return {};
  const auto* g = dynamic_cast<const TGrapheHistoMetaMatiere*>((*liste)[AGrapheNumero - 1].get());
  if (!g || g->FListeInfos.Count() == 0) return {};
  return g->FListeInfos[0];
}

void TImprimableGrapheHistogramme::RemplirListeGraphes() {
  TImprimableGrapheResultat::RemplirListeGraphes();
  if (OptionsHisto().FGrapheImp == TypeImpGrapheResultat::impHistogrammeEcart) FTailleColonneMM = 15;
}

TGrapheHistoMetaMatiere& TImprimableGrapheHistogramme::NouveauGraphe(const TListeInfosImpression& AListe,
                                                                     const TypeInfosMetaMatiere& AMeta,
                                                                     const TypeInfosNiveau* ANiveau,
                                                                     TSourcesGraphes::TListeGraphes& AListeGraphes) {
  auto g = std::make_unique<TGrapheHistoMetaMatiere>(
      AListe, FEstNouvelleDonnee, ANiveau ? as::NoteEnReel(ANiveau->MoyenneNiveau) : 0,
      ANiveau ? ANiveau->LibelleNiveau.VersChaine() : String(), Couleur(AMeta.CouleurMMatiere),
      AMeta.LibelleMMAtiere.VersChaine());
  g->FTitre = FTitreGraphe;
  FEstNouvelleDonnee = false;
  TGrapheHistoMetaMatiere& r = *g;
  AListeGraphes.push_back(std::move(g));
  return r;
}

void TImprimableGrapheHistogramme::CreerGraphesDeListe(const TListeInfosImpression& AListe,
                                                       TSourcesGraphes::TListeGraphes& AListeGraphes) {
  const TOptionsGrapheHistogramme& o = OptionsHisto();
  if (AListe.Count() == 0 || o.FGrapheImp == TypeImpGrapheResultat::impAraignee) return;
  auto& ctx = ContexteResultatsImpression();
  const bool professeur = o.FGenreDonneesImp == TypeImpGrapheGenreDonnees::grapheProfesseur;
  const bool evolution = o.FGrapheImp == TypeImpGrapheResultat::impHistogrammeEvolution;
  auto avecLignes = [](auto* ATable) { return ATable && ATable->Index2->FromStart().Next(); };
  if (professeur) {
    if (o.FGrapheImp != TypeImpGrapheResultat::impHistogrammeMoyennes || !avecLignes(ctx.TableResultatsProfesseurs.get()))
      return;
  } else if (!evolution && !avecLignes(ctx.TableResultatsClasses.get())) {
    return;
  }
  FEstNouvelleDonnee = !o.FEstGrapheComparaison;
  const TypeInfosImpression& premiere = AListe[0];
  FTitreGraphe = CalculerTitre(o.FGenreDonneesImp == TypeImpGrapheGenreDonnees::grapheClasse ? premiere.FNumeroClasse
                               : premiere.FNumeroEleve != 0                                  ? premiere.FNumeroEleve
                                                                                             : premiere.FNumeroClasse);
  if (professeur) {
    auto parcours = ctx.TableResultatsProfesseurs->Index2->FromStart();
    TypeResultatProfesseur r;
    while (parcours.NextArticle(r)) {
      if (r.MoyenneNulle) break;
      for (const TypeInfosNiveauProf& niveau : r.InfosNiveauxProfs) CreerGrapheProfesseur(AListe, r, niveau, AListeGraphes);
    }
    return;
  }
  if (evolution) {
    auto* t = ctx.TableResultatsEleves.get();
    if (!t) return;
    ParcourirLignes<TypeResultatEleve>(o.FClassementMatiereAlpha ? t->Index3 : t->Index2,
                                       [&](const TypeResultatEleve& r) { CreerGrapheEvolutionEleve(AListe, r, AListeGraphes); });
    return;
  }
  auto* t = ctx.TableResultatsClasses.get();
  if (o.FGrapheImp == TypeImpGrapheResultat::impHistogrammeEcart) {
    // The largest integer part of a deviation over every row shown.
    Integer ecartMax = 0;
    ParcourirLignes<TypeResultatClasse>(t->Index2, [&](const TypeResultatClasse& r) {
      for (const TypeInfosRessource& res : r.InfosRessources)
        for (const TypeInfosMatiere& m : res.InfosMatieres)
          for (const TypeInfosServiceClasse& s : m.InfosServicesClasses) {
            const TypeNote moyenne = s.InfosMoyenne.MoyenneService;
            if (!as::EstUneNote(moyenne)) continue;
            if (s.InfosEleves.empty()) {
              if (EstNoteResultat(moyenne) && as::EstUneNote(r.InfosNiveau.MoyenneNiveau))
                ecartMax = std::max<Integer>(ecartMax, as::PartieEntiereNote(as::SoustraireNotes(moyenne, r.InfosNiveau.MoyenneNiveau)));
              continue;
            }
            for (const TypeInfosEleve& e : s.InfosEleves)
              if (EstNoteResultat(e.MoyenneEleve))
                ecartMax = std::max<Integer>(ecartMax, as::PartieEntiereNote(as::SoustraireNotes(e.MoyenneEleve, moyenne)));
          }
    });
    ParcourirLignes<TypeResultatClasse>(
        t->Index2, [&](const TypeResultatClasse& r) { CreerGrapheEcartClasse(AListe, r, ecartMax, AListeGraphes); });
    return;
  }
  ParcourirLignes<TypeResultatClasse>(
      t->Index2, [&](const TypeResultatClasse& r) { CreerGrapheMoyennesClasse(AListe, r, AListeGraphes); });
}

void TImprimableGrapheHistogramme::CreerGrapheEvolutionEleve(const TListeInfosImpression& AListe,
                                                             const TypeResultatEleve& ALigne,
                                                             TSourcesGraphes::TListeGraphes& AListeGraphes) {
  TGrapheHistoMetaMatiere& g = NouveauGraphe(AListe, ALigne.InfosMetaMatiere, nullptr, AListeGraphes);
  const TColor meta = g.FCouleurMeta;
  const bool parPeriode = OptionsHisto().FAvecBarreCouleurPeriode;
  for (const TypeInfosServiceEleve& s : ALigne.InfosServicesEleves) {
    Integer serie = 0;
    NouvelleSerie(g, s.NomService, serie);
    for (size_t j = 0; j < s.InfosPeriodes.size(); ++j) {
      const TypeInfosPeriodeNotation& p = s.InfosPeriodes[j];
      TypeClasseRepartition c;
      if (EstNoteResultat(p.MoyennePeriode))
        RemplirClasseRepartition(c, p.NomPeriode.VersChaine(), static_cast<Integer>(j), as::NoteEnReel(p.MoyennePeriode),
                                 parPeriode ? CouleurPeriode(static_cast<Integer>(j)) : meta);
      else
        RemplirClasseRepartition(c, SansNote(), static_cast<Integer>(j), 0, kBlanc);
      g.AjouterClasseDansSerieNumero(serie, c);
    }
  }
}

void TImprimableGrapheHistogramme::CreerGrapheMoyennesClasse(const TListeInfosImpression& AListe,
                                                             const TypeResultatClasse& ALigne,
                                                             TSourcesGraphes::TListeGraphes& AListeGraphes) {
  TGrapheHistoMetaMatiere& g = NouveauGraphe(AListe, ALigne.InfosMetaMatiere, &ALigne.InfosNiveau, AListeGraphes);
  for (const TypeInfosRessource& res : ALigne.InfosRessources)
    for (const TypeInfosMatiere& m : res.InfosMatieres)
      for (const TypeInfosServiceClasse& s : m.InfosServicesClasses) {
        Integer numero = 0;
        TSerieMatiere& serie = NouvelleSerie(g, m.NomMatiere, numero);
        if (res.RangGroupe != 0) {
          serie.FRepartitionNotes.titre = res.NomRessource;
          serie.FRepartitionNotes.couleur = kBleuRepartition;
        }
        const bool avecNote = AvecMoyenneReelle(s);
        if (!s.InfosEleves.empty() && !avecNote && m.InfosServicesClasses.size() <= 1) continue;
        serie.FMoyClasse = as::NoteEnReel(s.InfosMoyenne.MoyenneService);
        RemplirRepartition(serie, s.InfosMoyenne);
        for (size_t k = 0; k < s.InfosEleves.size(); ++k) {
          const TypeInfosEleve& e = s.InfosEleves[k];
          const bool reelle = EstNoteResultat(e.MoyenneEleve);
          TypeClasseRepartition c;
          RemplirClasseRepartition(c, reelle ? e.NomEleve.VersChaine() : SansNote(), static_cast<Integer>(k),
                                   reelle ? as::NoteEnReel(e.MoyenneEleve) : 0, Couleur(e.CouleurEleve));
          g.AjouterClasseDansSerieNumero(numero, c);
        }
        if (s.InfosEleves.empty()) {
          TypeClasseRepartition c;
          RemplirClasseRepartition(c, res.NomRessource, 0, as::NoteEnReel(s.InfosMoyenne.MoyenneService),
                                   Couleur(res.CouleurRessource));
          g.AjouterClasseDansSerieNumero(numero, c);
        }
      }
}

void TImprimableGrapheHistogramme::CreerGrapheEcartClasse(const TListeInfosImpression& AListe,
                                                          const TypeResultatClasse& ALigne, Integer AEcartMax,
                                                          TSourcesGraphes::TListeGraphes& AListeGraphes) {
  const TypeNote niveau = ALigne.InfosNiveau.MoyenneNiveau;
  TGrapheHistoMetaMatiere& g = NouveauGraphe(AListe, ALigne.InfosMetaMatiere, &ALigne.InfosNiveau, AListeGraphes);
  const TColor meta = g.FCouleurMeta;
  const TypeBareme bareme = BaremeEcart(AEcartMax);
  g.SetBareme(bareme.Max, bareme.Min);
  for (const TypeInfosRessource& res : ALigne.InfosRessources)
    for (const TypeInfosMatiere& m : res.InfosMatieres)
      for (const TypeInfosServiceClasse& s : m.InfosServicesClasses) {
        Integer numero = 0;
        TSerieMatiere& serie = NouvelleSerie(g, m.NomMatiere, numero);
        const TypeNote moyenne = s.InfosMoyenne.MoyenneService;
        const bool avecNote = AvecMoyenneReelle(s);
        if (!as::EstUneNote(moyenne) || (!s.InfosEleves.empty() && !avecNote)) continue;
        serie.FMoyClasse = as::PartieEntiereNote(moyenne) + as::CentiemesNote(moyenne) / 100.0;
        for (size_t k = 0; k < s.InfosEleves.size(); ++k) {
          const TypeInfosEleve& e = s.InfosEleves[k];
          const bool reelle = EstNoteResultat(e.MoyenneEleve);
          TypeClasseRepartition c;
          RemplirClasseRepartition(c, reelle ? e.NomEleve.VersChaine() : String(), static_cast<Integer>(k),
                                   Ecart(e.MoyenneEleve, moyenne), meta);
          g.AjouterClasseDansSerieNumero(numero, c);
        }
        if (s.InfosEleves.empty()) {
          TypeClasseRepartition c;
          RemplirClasseRepartition(c, res.NomRessource, 0, Ecart(moyenne, niveau), meta);
          g.AjouterClasseDansSerieNumero(numero, c);
        }
      }
}

void TImprimableGrapheHistogramme::CreerGrapheProfesseur(const TListeInfosImpression& AListe,
                                                         const TypeResultatProfesseur& ALigne,
                                                         const TypeInfosNiveauProf& ANiveau,
                                                         TSourcesGraphes::TListeGraphes& AListeGraphes) {
  TGrapheHistoMetaMatiere& g = NouveauGraphe(AListe, ALigne.InfosMetaMatiere, &ANiveau.InfosNiveau, AListeGraphes);
  model::queries::TBaseXiVlq* b = pe::BaseXiVlqCouranteOuNul();
  for (const TypeInfosProfesseur& p : ANiveau.InfosProfesseurs)
    for (const TypeInfosService& s : p.InfosServices) {
      Integer numero = 0;
      TSerieMatiere& serie = NouvelleSerie(g, s.NomMatiere, numero);
      const TypeNote moyenne = s.InfosMoyenne.MoyenneService;
      if (!EstNoteResultat(moyenne)) continue;
      serie.FMoyClasse = as::NoteEnReel(moyenne);
      const auto* service = b ? b->XiService()->Lire(s.NumeroDuService) : nullptr;
      const bool groupe = service && service->NumeroGroupe != 0;
      serie.FRepartitionNotes.titre = !service ? String()
                                      : groupe ? pe::StrGroupeNumero(service->NumeroGroupe)
                                               : pe::StrClasseNumero(service->NumeroClasse);
      serie.FRepartitionNotes.couleur = groupe ? kBleuRepartition : 0;
      RemplirRepartition(serie, s.InfosMoyenne);
      TypeClasseRepartition c;
      RemplirClasseRepartition(c, pe::StrProfesseurNumero(p.NumeroProfesseur, false, true), 0, serie.FMoyClasse,
                               Couleur(p.CouleurProfesseur));
      g.AjouterClasseDansSerieNumero(numero, c);
    }
}

void TImprimableGrapheHistogramme::AvancerBloc() {
  const TGrapheHistoMetaMatiere* g = GrapheCourant();
  if (!g || g->EstEpuise()) FSourcesGraphes->Avancer();
}

TRect TImprimableGrapheHistogramme::RectTitreGraphe(TBlocImpression& ABloc) {
  TRect r = TImprimableGrapheResultat::RectTitreGraphe(ABloc);
  r.Left = FRapport->FOriginePage.X;
  r.Right = r.Left + FRapport->FTaillePage.cx;
  return r;
}

void TImprimableGrapheHistogramme::CalculerTailleBloc(bool AEnHautDePage, bool AModeRenvois, TSize& ATaille,
                                                      uint8_t& AFlags) {
  if (!FSourcesGraphes->ListeGraphes()) {
    TImprimableGrapheResultat::CalculerTailleBloc(AEnHautDePage, AModeRenvois, ATaille, AFlags);
    return;
  }
  TOptionsGrapheHistogramme& o = OptionsHisto();
  const TGrapheHistoMetaMatiere* g = GrapheCourant();
  AFlags = kBlocSansAjustement;
  if (!AEnHautDePage && !o.FEstGrapheComparaison && g && g->CourantDemandeSautDePage()) AFlags |= kBlocNouvellePage;
  o.FAvecBareme = AEnHautDePage;
  const auto& conv = ConvertisseurCourant();
  const Integer bareme = AEnHautDePage ? conv.CentimetresEnPixelsX(0.6) : 0;
  if (FLargeurColonneUnitaire == 0) {
    FLargeurColonneUnitaire = conv.CentimetresEnPixelsX(FTailleColonneMM / 10);
    if (!FPageElargie)
      FNombreColonnesParPage =
          FLargeurColonneUnitaire > 0 ? (FRapport->FTaillePage.cx - bareme) / FLargeurColonneUnitaire : 0;
    if (FNombreColonnesParPage <= 0 || NombreColonnesSupplementaires(o, true) >= FNombreColonnesParPage)
      throw EExceptionImpressionImpossibleEspace(TexteEspaceTropRestreint());
  }
  ATaille = {bareme + NombreColonnesGraphe(g, o, FNombreColonnesParPage) * FLargeurColonneUnitaire,
             FRapport->FTaillePage.cy};
}

void TImprimableGrapheHistogramme::InitialiserImpression() {
  FLargeurColonneUnitaire = 0;
  FPageElargie = false;
  TOptionsGrapheHistogramme& o = OptionsHisto();
  o.FGouttieresBlocs.FVals[0] = o.FGouttieresBlocs.FVals[1] = 0;
  TImprimableGrapheResultat::InitialiserImpression();
  auto* cible = dynamic_cast<TCibleRapportEcran*>(FRapport->CibleRapport());
  if (!o.FLargeurDynamique || !cible || dynamic_cast<TCibleRapportPDF*>(cible)) return;
  FNombreColonnesParPage = 1000;
  FPageElargie = true;
  const auto& conv = ConvertisseurCourant();
  const TMarges& marges = FRapport->Options().FMargesPage;
  Integer largeur = (o.FAvecBareme ? conv.MillimetresEnPixelsEcranX(6) : 0) +
                    conv.MillimetresEnPixelsEcranX(marges.MillimetresDIndice(0) + marges.MillimetresDIndice(2));
  for (; !FSourcesGraphes->EstEpuise(); FSourcesGraphes->Avancer())
    largeur += conv.MillimetresEnPixelsEcranX(FTailleColonneMM) * NombreColonnesGraphe(GrapheCourant(), o, 1000) + 2;
  FSourcesGraphes->RemplirSourcesGraphes(&o);
  cible->OptionsImage().FRenduImage.TailleDocumentPersonnaliseX(largeur);
  FRapport->ConfigurerCible();
}

void TImprimableGrapheHistogramme::DessinerGraphe(TBlocImpression& ABloc) {
  const TGrapheHistoMetaMatiere* g = GrapheCourant();
  if (!g || !ABloc.FCanvas || g->NombreSeries() == 0 || g->NombreClasses() == 0) return;
  const Integer w = EtendueBareme();
  if (w <= 0) return;
  TOptionsGrapheHistogramme& o = OptionsHisto();
  TCanvas& c = *ABloc.FCanvas;
  TFontSauvegarde gardePolice(c.Font);
  AffecterPoliceGraphe(ABloc);
  TContexteBloc C(ABloc, c, *g, o);
  C.h = o.HauteurLigneStd();
  C.w = w;
  C.Max = BaremeMaxGraphe();
  C.Min = BaremeMinGraphe();
  C.Barres = NombreBarresPage(*g, o, FNombreColonnesParPage);
  C.Colonnes = NombreColonnesGraphe(g, o, FNombreColonnesParPage);
  if (o.FAvecRepartitionNotes) {
    ABloc.FHauteurCellule = C.h;
    ABloc.AvancerLigneRef(1, false);
  }
  ABloc.FReserve += C.h * NombreLignesPied();
  const auto& conv = ConvertisseurCourant();
  FColonnes.SetLargeurColonneGauche(o.FAvecBareme ? conv.CentimetresEnPixelsX(0.6) : 0);
  FColonnes.SetLargeurColonneDroite(0);
  FColonnes.SetNbColonnesGrille(C.Colonnes, 0);
  ABloc.SetColonnes(&FColonnes);
  ABloc.SetNbLignesLibres(w);
  C.Grille = {ABloc.PremierPixelYLibre(), ABloc.FHauteurCellule, C.Max, w};
  if (o.FAvecBareme) DessinerBareme(C);
  DessinerBarres(C);
  DessinerPied(C);
  EncadrerGraphe(C);
  const_cast<TGrapheHistoMetaMatiere*>(g)->Avancer(C.Barres);
}

void TImprimableGrapheHistogramme::DessinerBareme(TContexteBloc& C) {
  const Integer n = std::abs(C.Min) + std::abs(C.Max);
  const Integer minimum = C.O.FPolice.TailleMinEnPixels();
  for (Integer k = 0; k <= n; ++k) {
    const TRect cellule = C.Ligne(k, 0, 1);
    const Integer quart = cellule.Width() / 4;
    TDessinImp::TracerTrait(C.C, cellule.Left + static_cast<Integer>(std::floor(0.75 * cellule.Width())), cellule.Top,
                            cellule.Right, cellule.Top);
    TRect boite = cellule;
    boite.Top -= C.Bloc.FHauteurCellule / 2;
    boite.Bottom -= C.Bloc.FHauteurCellule / 2;
    boite.Right -= quart;
    EcrireTexteAjusteAvecMarges(C.C, boite, core::FormaterReel(u"0", C.Max - k), minimum, 2, 2, false);
  }
}

void TImprimableGrapheHistogramme::DessinerBarres(TContexteBloc& C) {
  const TOptionsGrapheHistogramme& o = C.O;
  const TRect premiere = C.Ligne(0, 1, C.Colonnes);
  FRectGraphe = {premiere.Left, premiere.Top, premiere.Right, C.Ligne(C.w - 1, 1, C.Colonnes).Bottom};
  if (o.FAvecMoyNivEquivalence) {
    DessinerEquivalenceNiveau(C, C.G.FStrNiveau, C.G.FMoyNiveau);
  } else if (C.w > 1) {
    TypeTraitsCellule bas;
    bas.Inclure(TypeTraitCellule::impTraitBas);
    for (Integer l = 0; l <= C.w - 2; ++l) C.Bloc.EncadrerRect(C.Ligne(l, 1, C.Colonnes), bas);
  }
  Integer colonne = 1 + (o.FAvecMoyNivEquivalence ? 1 : 0);
  const Integer debut = C.G.FClasseCourante;
  const Integer fin = debut + C.Barres;
  const Integer s1 = C.G.GetSerieDeClasseNumero(debut);
  const Integer s2 = C.G.GetSerieDeClasseNumero(fin);
  Integer restantes = C.Barres;
  for (Integer s = s1; s >= 0 && s <= s2 && restantes > 0; ++s) {
    const TSerieMatiere& serie = *C.G.Serie(s);
    const Integer premiereColonne = colonne;
    colonne += o.FAvecRepartitionNotes ? 2 : 0;
    const Integer depart = s == s1 ? debut - C.G.SommeClassesJusqueSerieNumero(s, false) : 0;
    Integer dessinees = 0;
    for (Integer k = depart; k < serie.NombreClasses() && restantes > 0; ++k, --restantes, ++dessinees) {
      const TypeClasseRepartition& barre = serie.FTabClasses[k];
      DessinerBarre(C, colonne, barre);
      if (o.FAvecMoyNiveauBarre || o.FAvecMoyClasseBarre)
        EcrireMoyenneBarre(C, colonne, o.FAvecMoyNiveauBarre ? C.G.FMoyNiveau : serie.FMoyClasse);
      ++colonne;
    }
    if (o.FAvecRepartitionNotes) DessinerRepartitionNotes(C, premiereColonne, serie);
    if (o.FAvecMoyClasseParMatiere && dessinees > 0)
      DessinerMoyenneMatiere(C, premiereColonne + (o.FAvecRepartitionNotes ? 1 : 0), dessinees + 1, serie.FMoyClasse);
  }
  TracerLigneZero(C);
}

void TImprimableGrapheHistogramme::DessinerBarre(TContexteBloc& C, Integer AColonne, const TypeClasseRepartition& ABarre) {
  const TOptionsGrapheHistogramme& o = C.O;
  const double v = ABarre.frequence;
  const TRect colonne = C.Bloc.GetCellulesParNombre(0, AColonne, C.w, 1);
  const TRect barre = RectBarre(C.Grille, colonne.Left, colonne.Right, v, o.FAvecRetrecissementBarre);
  const bool negative = BarreNegative(v);
  const TColor couleur = CouleurBarre(ABarre.couleur);
  RemplirBarre(C.C, barre, v, ABarre.couleur);
  TFontSauvegarde police(C.C.Font);
  TPlacementValeur valeur;
  const bool avecValeur = o.FAvecValeurBarre && !(o.FAvecLibelleBarre && Nulle(v));
  if (avecValeur) {
    valeur = PlacementValeurBarre(barre, C.h, negative, couleur);
    if (!Nulle(v)) {
      C.C.Font.Color = valeur.CouleurTexte;
      EcrireTexteAjusteAvecMarges(C.C, valeur.Boite, Valeur(v), C.O.FPolice.TailleMinEnPixels(), 2, negative ? 1 : 0,
                                  false);
    }
  }
  if (!o.FAvecLibelleBarre || ABarre.libelle.empty()) return;
  const Integer marges = o.FMargesTexte.PixelsDIndice(0) + o.FMargesTexte.PixelsDIndice(2);
  const Integer hauteur = std::min(C.C.TextWidth(ABarre.libelle) + marges, colonne.Height());
  TRect boite{colonne.Left, colonne.Bottom - hauteur, colonne.Right, colonne.Bottom};
  if (avecValeur && !Nulle(v)) {
    if (!negative && valeur.Boite.Bottom >= boite.Top) return;
    if (negative && barre.Bottom < boite.Top) return;
  }
  C.C.Font.Color = CouleurTexteContrastee(CouleurClaire(couleur));
  if (ABarre.libelle == SansNote()) C.Bloc.PeindreRect(boite, kBlanc);
  boite.Bottom -= o.FMargesTexte.PixelsDIndice(0);
  TDessinImp::EcrireTexteVerticalAjuste(C.C, boite, ABarre.libelle, C.O.FPolice.FTailleMin, 2, 2, false);
}

void TImprimableGrapheHistogramme::EcrireMoyenneBarre(TContexteBloc& C, Integer AColonne, double AMoyenne) {
  if (AColonne < 1 || AColonne > C.Colonnes || C.Max < 0 || C.Max > C.w) return;
  TFontSauvegarde police(C.C.Font);
  const auto& conv = ConvertisseurCourant();
  const TPoliceImpression& p = C.O.FPolice;
  C.C.Font.Height = -conv.PicasEnPixelsY(std::max(p.FTailleSouhaitee - 1, p.FTailleMin));
  C.C.Font.Color = kRouge;
  TRect boite = C.Bloc.GetCellule(C.Max, AColonne);
  boite.Bottom = boite.Top + C.h;
  EcrireTexteAvecMarges(C.C, boite, Valeur(AMoyenne), 2, 0, false);
}

void TImprimableGrapheHistogramme::DessinerRepartitionNotes(TContexteBloc& C, Integer AColonne, const TSerieMatiere& ASerie) {
  if (!ASerie.AvecRepartitionNotes()) return;
  const TRepartitionNotes& notes = *ASerie.FRepartitionNotes.notes;
  const Integer m = static_cast<Integer>(ASerie.GetValeurMaxRepartitionNotes());
  TFontSauvegarde police(C.C.Font);
  C.C.Font.Style = platform::fsBold;
  Integer haute = -1, basse = -1;
  for (const auto& [note, nombre] : notes) {
    const Integer ligne = C.w - static_cast<Integer>(note) - 1;
    if (ligne < 0 || ligne >= C.w) continue;
    if (haute < 0 || ligne < haute) haute = ligne;
    basse = std::max(basse, ligne);
    const TRect cellule = C.Ligne(ligne, AColonne, 2);
    C.Bloc.PeindreRect(cellule, kBlanc);
    if (nombre > 0 && m > 0) {
      TRect barre = cellule;
      barre.Right = static_cast<Integer>(nombre) == m
                        ? cellule.Right
                        : cellule.Left + static_cast<Integer>(std::floor(double(nombre) / m * cellule.Width()));
      C.Bloc.PeindreRect(barre, kAqua);
      EcrireTexteAvecMarges(C.C, cellule, core::FormaterReel(u"0", nombre), 0, 0, false);
    }
    C.Bloc.EncadrerRect(cellule, kCadre);
  }
  if (haute < 0) return;
  C.C.Font.Style = 0;
  if (!ASerie.FRepartitionNotes.titre.empty()) {
    const TRect titre = C.Ligne(haute, AColonne, 2);
    const TRect boite{titre.Left, titre.Top - C.h, titre.Right, titre.Top};
    C.C.Font.Color = ASerie.FRepartitionNotes.couleur;
    EcrireTexteAvecMarges(C.C, boite, ASerie.FRepartitionNotes.titre, 0, 2, false);
  }
  TGardeStylo stylo(C.C.Pen);
  C.C.Pen.Width += 4;
  const TRect tout{C.Ligne(haute, AColonne, 2).Left, C.Ligne(haute, AColonne, 2).Top, C.Ligne(basse, AColonne, 2).Right,
                   C.Ligne(basse, AColonne, 2).Bottom};
  C.Bloc.EncadrerRect(tout, kCadre);
}

void TImprimableGrapheHistogramme::DessinerMoyenneMatiere(TContexteBloc& C, Integer AColonne, Integer ANombre,
                                                          double AMoyenne) {
  const Integer ligne = C.w - static_cast<Integer>(std::floor(AMoyenne));
  double ent = 0;
  const double frac = std::modf(AMoyenne, &ent);
  TRect r = C.Ligne(std::clamp<Integer>(ligne, 0, C.w), AColonne, ANombre);
  const Integer y = r.Top - static_cast<Integer>(std::floor(frac * C.Bloc.FHauteurCellule));
  TFontSauvegarde police(C.C.Font);
  TGardeStylo stylo(C.C.Pen);
  C.C.Font.Style = platform::fsBold;
  C.C.Font.Color = kRouge;
  EcrireTexteAvecMarges(C.C, {r.Left, y - C.h, r.Right, y}, Valeur(AMoyenne), 0, 2, false);
  C.C.Pen.Width += 5;
  C.C.Pen.Color = kRouge;
  C.C.Pen.Style = TPenStyle::psSolid;
  TDessinImp::TracerTrait(C.C, r.Left, y, r.Right, y);
}

void TImprimableGrapheHistogramme::DessinerEquivalenceNiveau(TContexteBloc& C, const String& ANiveau, double AMoyenne) {
  const Integer entier = static_cast<Integer>(std::floor(AMoyenne));
  const Integer e = entier >= C.w ? 0 : C.w - entier - 1;
  double ent = 0;
  const double frac = std::modf(AMoyenne, &ent);
  TypeTraitsCellule haut, bas;
  haut.Inclure(TypeTraitCellule::impTraitHaut);
  bas.Inclure(TypeTraitCellule::impTraitBas);
  for (Integer l = 1; l <= e; ++l) C.Bloc.EncadrerRect(C.Ligne(l, 1, C.Colonnes), haut);
  TRect gris{C.Ligne(0, 1, C.Colonnes).Left, 0, C.Ligne(0, 1, C.Colonnes).Right, C.Ligne(C.w - 1, 1, C.Colonnes).Bottom};
  gris.Top = (e + 1 < C.w ? C.Ligne(e + 1, 1, 1).Top : gris.Bottom) -
             static_cast<Integer>(std::floor(frac * C.Bloc.FHauteurCellule));
  C.Bloc.PeindreRect(gris, kGris);
  for (Integer l = e; l <= C.w - 2; ++l) C.Bloc.EncadrerRect(C.Ligne(l, 1, C.Colonnes), bas);
  TFontSauvegarde police(C.C.Font);
  TGardeStylo stylo(C.C.Pen);
  const auto& conv = ConvertisseurCourant();
  const TPoliceImpression& p = C.O.FPolice;
  C.C.Font.Height = -conv.PicasEnPixelsY(std::max(p.FTailleSouhaitee - 1, p.FTailleMin));
  C.C.Font.Style = platform::fsBold;
  C.C.Font.Color = kBlanc;
  const TRect colonne = C.Ligne(0, 1, 1);
  const TRect valeur = RectReduitDesMarges({colonne.Left, gris.Top, colonne.Right, gris.Top + C.h}, true, true);
  TDessinImp::EcrireTexte(C.C, valeur, Valeur(AMoyenne), 2, 1);
  TRect nom = RectReduitDesMarges({colonne.Left, gris.Top - C.h, colonne.Right, gris.Top}, true, true);
  nom.Top += 2;
  nom.Bottom -= 2;
  C.Bloc.PeindreRect(nom, kBlanc);
  C.C.Font.Color = 0;
  TDessinImp::EcrireTexte(C.C, nom, ANiveau, 2, 0);
  C.C.Pen.Width += 5;
  TDessinImp::TracerTrait(C.C, gris.Left, gris.Top, gris.Right, gris.Top);
}

void TImprimableGrapheHistogramme::TracerLigneZero(TContexteBloc& C) {
  if (C.Max < 0 || C.Min >= 1) return;
  const TOptionsGrapheHistogramme& o = C.O;
  TGardeStylo stylo(C.C.Pen);
  if (o.FAvecMoyNiveauBarre || o.FAvecMoyClasseBarre) {
    C.C.Pen.Color = kRouge;
    C.C.Pen.Width += 4;
  } else {
    C.C.Pen.Color = platform::clBlack;
  }
  const Integer y = C.Grille.HautLigne(C.Max);
  TDessinImp::TracerTrait(C.C, C.Ligne(0, 1, 1).Left, y, C.Bloc.FRect.Left + FColonnes.PositionColonne(C.Colonnes + 1), y);
}

void TImprimableGrapheHistogramme::DessinerPied(TContexteBloc& C) {
  const TOptionsGrapheHistogramme& o = C.O;
  C.Bloc.AvancerLigneRef(C.w, false);
  C.Bloc.FHauteurCellule = C.h;
  Integer colonne = 1;
  Integer restantes = C.Barres;
  const Integer debut = C.G.FClasseCourante;
  const Integer s1 = C.G.GetSerieDeClasseNumero(debut);
  const Integer s2 = C.G.GetSerieDeClasseNumero(debut + C.Barres);
  for (Integer s = s1; s >= 0 && s <= s2 && restantes > 0; ++s) {
    const TSerieMatiere& serie = *C.G.Serie(s);
    const Integer depart = s == s1 ? debut - C.G.SommeClassesJusqueSerieNumero(s, false) : 0;
    const Integer barres = std::min(serie.NombreClasses() - depart, restantes);
    const Integer largeur = NombreColonnesSupplementaires(o, s == s1) + std::max<Integer>(barres, 0);
    restantes -= std::max<Integer>(barres, 0);
    if (o.FAvecLignePiedMatiere && largeur > 0)
      DessinerCartouche(C, C.Ligne(0, colonne, largeur), serie.FTitre, serie.FCouleurMatiere);
    colonne += largeur;
  }
  if (o.FAvecLignePiedMatiere) C.Bloc.AvancerLigneRef(1, false);
  if (colonne > 1) DessinerCartouche(C, C.Ligne(0, 1, colonne - 1), C.G.FStrMeta, C.G.FCouleurMeta);
}

void TImprimableGrapheHistogramme::DessinerCartouche(TContexteBloc& C, const TRect& ARect, const String& ATexte,
                                                     TColor ACouleur) {
  C.Bloc.PeindreRect(ARect, ACouleur);
  TFontSauvegarde police(C.C.Font);
  C.C.Font.Color = CouleurTexteContrastee(ACouleur);
  EcrireTexteAjusteAvecMarges(C.C, ARect, ATexte, C.O.FPolice.TailleMinEnPixels(), 2, 2, true, u".");
  C.Bloc.EncadrerRect(ARect, kCadre);
}

void TImprimableGrapheHistogramme::EncadrerGraphe(TContexteBloc& C) {
  if (FRectGraphe.Vide()) return;
  TRect r = FRectGraphe;
  r.Bottom += C.h * NombreLignesPied();
  TGardeStylo stylo(C.C.Pen);
  C.C.Pen.Width = ConvertisseurCourant().CentimetresEnPixelsX(0.02);
  C.Bloc.EncadrerRect(r, kCadre);
}

}  // namespace print::graphs
