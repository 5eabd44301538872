#pragma once
// The report engine: contents that draw themselves (printables), one pass
// of every printable per data source, laid into pages recorded as
// metafiles in the target's pixels. Blocks are placed like the words of a
// text: left to right in a row, then the next row, then the next page.
// Every page gets its header (date, page number, base name on the right,
// establishment on the left), the maker's notice and the footer lines, the
// reserved page numbers, and may be stamped several times on one sheet.
//
// The report owns its printables (made by Creer), sources, options, pages
// and blocks; the target is not owned. The current converter lives from
// GenererPages to LibererPages. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "core/ObjetInterfacable.h"
#include "core/Progression.h"
#include "core/Types.h"
#include "platform/Canvas.h"
#include "print/engine/BlocImpression.h"
#include "print/engine/ConvertisseurUnitesImp.h"
#include "print/engine/OptionsImpression.h"

namespace print {

using platform::TCanvas;
using platform::TMetafile;
using platform::TPoint;

class TRapport;

enum class TypeCibleRapport : uint8_t {
  impCibleAucune,
  impCibleImprimante,
  impCibleMail,
  impCiblePDF,
  impCibleICAL,
  impCiblePublication
};

// Flags of CalculerTailleBloc.
inline constexpr uint8_t kBlocNouvellePage = 1, kBlocNouvelleLigne = 2, kBlocSansAjustement = 4,
                         kBlocControleHauteur = 8, kBlocSauter = 64;

class TSourceImprimable {
 public:
  virtual ~TSourceImprimable() = default;
  bool FSautPageForcer = true;
};

class TImprimable {
 public:
  explicit TImprimable(TRapport& ARapport);
  virtual ~TImprimable();
  TImprimable(const TImprimable&) = delete;
  TImprimable& operator=(const TImprimable&) = delete;

  virtual bool ImprimerBloc(TBlocImpression& ABloc, bool AEnHautDePage) = 0;
  virtual Integer HauteurMinimaleBloc(TBlocImpression& ABloc);
  virtual void ImprimerRenvois(TBlocImpression& ABloc, bool AFlag);
  virtual void CalculerTailleBloc(bool AEnHautDePage, bool AModeRenvois, TSize& ATaille, uint8_t& AFlags);
  virtual void InitialiserImpression();
  virtual void ViderDonnees() {}
  virtual void TerminerSource() { FSourceImprimable = nullptr; }
  virtual void AvancerBloc() = 0;
  virtual bool EstTermine() { return true; }
  virtual bool AvecRenvois() { return false; }
  virtual bool RenvoisAImprimer();
  virtual void ImprimerEnTetePage(TBlocImpression& ABloc, TPoint& AOrigine, TSize& ATaille);
  virtual void LireOptions(const TProprietes& AProps);
  virtual void EcrireOptions(TProprietes& AProps);
  virtual Integer NouveauDocument(Integer APage, String& ANom);
  virtual String CleTriDocument(Integer) { return {}; }
  virtual Integer GetOrientationCourante();

  // The options, made with their defaults on first use when none were set.
  TOptionsImprimable& Options();
  void SetOptions(std::unique_ptr<TOptionsImprimable> AOptions);
  void SetSourceImprimable(TSourceImprimable* ASource) { FSourceImprimable = ASource; }
  TSourceImprimable* SourceImprimable() const { return FSourceImprimable; }
  bool GetEstFormatA4() const;
  bool ResteAImprimer();
  void AffecterPoliceParDefaut(TBlocImpression& ABloc);
  void FixerHauteurCelluleTexte(TBlocImpression& ABloc, double AFacteur);
  void ReduireDesMarges(TRect& ARect);
  TRect RectReduitDesMarges(const TRect& ARect, bool AHorizontalement, bool AVerticalement);
  static void ReduireRect(TRect& ARect, double ATaux) { ARect = TDessinImp::ReduireRect(ARect, ATaux); }
  Integer CalculerTaillePoliceAvecMarges(TCanvas& C, const TRect& R, const String& ATexte);
  void EcrireTexteAjusteAvecMarges(TCanvas& C, const TRect& R, const String& ATexte, Integer ATailleMin,
                                   Integer AHorizontal, Integer AVertical, bool ACouper = false,
                                   const String& AMarqueur = u"...");
  void EcrireTexteVerticalAjusteAvecMarges(TCanvas& C, const TRect& R, const String& ATexte, Integer ATailleMin,
                                           Integer AHorizontal, Integer AVertical, bool ACouper = false,
                                           const String& AMarqueur = u"...");
  void EcrireTexteAvecMarges(TCanvas& C, const TRect& R, const String& ATexte, Integer AHorizontal,
                             Integer AVertical, bool ACouper = false, const String& AMarqueur = u"...");
  TRapport& Rapport() const { return *FRapport; }

 protected:
  TRapport* FRapport;
  std::unique_ptr<TOptionsImprimable> FOptions;
  TSourceImprimable* FSourceImprimable = nullptr;
};

class TCibleRapport {
 public:
  explicit TCibleRapport(TRapport& ARapport) : FRapport(&ARapport) {}
  virtual ~TCibleRapport() = default;

  virtual std::unique_ptr<TOptionsCible> CreerOptions() = 0;
  // The paper's size in target pixels; sets the report's printable area.
  virtual void TaillePapierPixels(TSize& ATaille) { (void)ATaille; }
  virtual void RestaurerConfigurationCible() {}
  virtual void TaillePagePixels(TSize& ATaille) { ATaille = {}; }
  virtual void EnregistrerPageDocument(Integer APage);
  virtual void LireOptions(const TProprietes& AProps) { Options().LireProps(AProps); }
  virtual void EcrireOptions(TProprietes& AProps) { Options().EcrireProps(AProps); }
  virtual std::unique_ptr<TConvertisseurUnitesImp> CreerConvertisseur();
  virtual void CreerMetafileEtCanvas(std::unique_ptr<TMetafile>& AMetafile, std::unique_ptr<TCanvas>& ACanvas) {
    (void)AMetafile;
    (void)ACanvas;
  }
  virtual void LireConfigurationCible(bool& AChange) { (void)AChange; }
  virtual void ConfigurerCible() {}
  virtual void OrienterCible(Integer AOrientation) { (void)AOrientation; }
  virtual void LancerApercu();
  virtual void LibererApercu();
  virtual bool Lancer() = 0;
  // The device the engine measures with; no printer here: the screen, or
  // the simulated device.
  virtual TPeripherique Peripherique() const;

  TOptionsCible& Options();
  TListeDocuments& ListeDocuments() { return FListeDocuments; }
  TRapport& Rapport() const { return *FRapport; }

 protected:
  TRapport* FRapport;
  std::unique_ptr<TOptionsCible> FOptions;
  TListeDocuments FListeDocuments;
};

class TRapport {
 public:
  TRapport();
  virtual ~TRapport();
  TRapport(const TRapport&) = delete;
  TRapport& operator=(const TRapport&) = delete;

  virtual void ProduirePages(bool APremierePageSeulement);
  virtual bool LireOptions(const TProprietes& AProps);
  virtual bool EcrireOptions(TProprietes& AProps);

  TOptionsRapport& Options() { return *FOptions; }
  void SetOptions(std::unique_ptr<TOptionsRapport> AOptions);

  // A printable owned by the report.
  template <class T, class... A>
  T& Creer(A&&... AArguments) {
    auto p = std::make_unique<T>(*this, std::forward<A>(AArguments)...);
    T& r = *p;
    FImprimablesPossedes.push_back(std::move(p));
    return r;
  }
  void AjouterImprimable(TImprimable* AImprimable);
  void RetirerImprimable(TImprimable* AImprimable);
  TImprimable* GetImprimable(Integer AIndice) const;
  Integer NombreImprimables() const { return static_cast<Integer>(FImprimables.size()); }
  TImprimable* ImprimableCourant() const { return FImprimableCourant; }

  Integer NumeroDernierePage() const { return static_cast<Integer>(FListePages.size()); }
  TMetafile* PageMetafile(Integer N) const;
  TCanvas* CanevasDePage(Integer N) const;
  TCanvas* CanvasCourant() const;

  TBlocImpression* GetBloc(const TGouttieres& AGouttieres, TSize ATaille, bool AForcerAGauche);
  void ReleaseBloc(TBlocImpression*& ABloc, bool ALaisseBlanc);
  void AppliquerBlocAdaptatif(const TBlocImpression& ABloc);
  TSize TailleLibrePage() const;

  void ConfigurerCible();
  void GenererPages();
  void ValiderGenerationPage();
  void LibererPages();
  // Page N as a PNG image in screen pixels, appended to the bytes; nothing
  // when there is no such page.
  void AffecterPageDansStreamImage(Integer N, std::string& AFlux);
  void LancerApercu();
  void LibererApercu();
  bool Lancer();
  void SetRangePage(Integer APremiere, Integer ADerniere);
  void NouvellePage(bool APremierePage);

  void InitProgression(core::Cardinal AMaximum);
  // Raises the interruption when the indicator reports one, else advances.
  void Progresser(core::Cardinal ADelta);
  void TextInfoProgression(const String& ATexte);
  void TitreInfoProgression(const String& ATitre);
  void MasquerProgression();
  void AfficherProgression();
  void SetProgression(core::TRef<core::IProgression> AProgression) { FProgression = std::move(AProgression); }

  void ViderSourcesImprimable() { FSourcesImprimable.clear(); }
  Integer AjouterSourceImprimable(std::unique_ptr<TSourceImprimable> ASource);

  void SetRepartiteurBloc(std::unique_ptr<TRepartiteurBloc> ARepartiteur);
  void SetCibleRapport(TCibleRapport* ACible, TypeCibleRapport AType);
  TCibleRapport* CibleRapport() const { return FCibleCourante; }
  TypeCibleRapport TypeCible() const { return FTypeCibleCourante; }

  TSize DecoupageRegulierDeLaPage(Integer Nx, Integer Ny, const TGouttieres& AGouttieres) const;
  static TSize DecoupageRegulier(Integer Nx, Integer Ny, const TGouttieres& AGouttieres, TSize ATaille);
  void EffacerPageComplete();
  bool EstFormatA4() const;
  bool EstFormatEnveloppeAutorise() const;
  TPeripherique PrinterHandle() const;
  void SetPrinterHandle(const TPeripherique& AHandle) { FPrinterHandle = AHandle; }

  TReservationRectsNumeroPage& ReservationRectsNumeroPage() { return FReservationRectsNumeroPage; }
  bool GenerationEnCours() const { return FGenerationEnCours; }
  Integer SauvegardeOrientation() const { return FSauvegardeOrientation; }

  // Layout state, in target pixels; the target sets the page size.
  TPoint FOriginePage;
  TSize FTaillePage;
  TPoint FOriginePourNouvellePage;
  TSize FTaillePourNouvellePage;
  TSize FTaillePapier;  // tenths of a millimetre
  Integer FHauteurReelPiedPage = 0;

 private:
  struct TEtatPasses;
  void ImprimerSource(TSourceImprimable* ASource, TEtatPasses& AEtat);
  TBlocImpression* ObtenirBloc(TImprimable& AImprimable, TSize& ATaille, uint8_t& AFlags, TEtatPasses& AEtat,
                               bool ANouvellePage);
  void InitialiserGeometriePage();
  void CommencerPage();
  void TerminerPage();
  // The page's header, notices and footer, under a guard of the canvas font.
  void EcrireCadrePage(platform::TCanvas& ACanvas);
  void ReporterPageTampon();
  void ImprimerNumerosPages();
  void SupprimerDernierePage();
  void ReinitialiserPositionsLibres();

  TBlocImpression FBloc;
  bool FBlocEstReserve = false;
  std::unique_ptr<TMetafile> FMetafileTampon;
  std::unique_ptr<TCanvas> FCanvasTampon;
  TReservationRectsNumeroPage FReservationRectsNumeroPage;
  TPeripherique FPrinterHandle;
  bool FGenerationEnCours = false;
  core::TRef<core::IProgression> FProgression;
  std::vector<TImprimable*> FImprimables;
  std::vector<std::unique_ptr<TImprimable>> FImprimablesPossedes;
  std::vector<std::unique_ptr<TSourceImprimable>> FSourcesImprimable;
  std::unique_ptr<TRepartiteurBloc> FRepartiteurBloc;
  TCibleRapport* FCibleCourante = nullptr;
  TypeCibleRapport FTypeCibleCourante = TypeCibleRapport::impCibleAucune;
  std::unique_ptr<TOptionsRapport> FOptions;
  TImprimable* FImprimableCourant = nullptr;
  std::vector<std::unique_ptr<TMetafile>> FListePages;
  std::vector<std::unique_ptr<TCanvas>> FListeCanevasPages;
  TPoint FPosBlocLibre;
  Integer FPosLigneLibreY = 0;
  TPoint FAnciennePosBlocLibre;
  Integer FAnciennePosLigneLibreY = -1;
  Integer FSauvegardeOrientation = 1;
};

// The maker's notice written at the bottom right of every page.
String NoticeFabricant();

}  // namespace print
