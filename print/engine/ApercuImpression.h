#pragma once
// The print preview's logic without its window: the page range edited by
// the "Pages à imprimer" form, the zoom values and the zoom edit, page
// navigation and the page edit, the page and paper rectangles, the enabled
// buttons and the texts shown, the caption, the print button's text, the
// window's size and its stored placement, and the steps of the configure
// and print buttons. The desktop draws the window over this model.
#include <functional>
#include <optional>

#include "app/Registre.h"
#include "core/Types.h"
#include "print/engine/CiblesRapport.h"

namespace print {

using core::StringView;

struct TDocumentImprime {
  Integer NombrePage = 0, PremierePage = 0, DernierePage = 0, PageCourante = 0, NombreCopie = 0;
};

// A text read as an integer: optional blanks, a sign, digits; nullopt otherwise.
std::optional<Integer> LireEntier(StringView ATexte);

// The form "Pages à imprimer".
class TFicheApercuImpConfiguration {
 public:
  TDocumentImprime& DocumentImprime() { return FDocumentImprime; }

  struct TEtat {
    String Caption, TitreGroupe, TexteToutes, TextePageEnCours, TextePages, TexteA, TexteNombreCopies, TexteFermer;
    bool ToutesCoche = false, PageEnCoursActive = false, PagesActive = false, EditsActifs = false;
    String EditPremiere, EditDerniere, EditCopies;
  };
  // Shows the form: "Toutes" checked, so the range starts as the whole document.
  const TEtat& FormShow();
  const TEtat& Etat() const { return FEtat; }
  void ClicToutes();
  void ClicPageEnCours();
  void ClicPagesChoisies();
  // Leaving an edit: a value out of its bounds is refused and the edit
  // shows the range's value again.
  void QuitterEditPremiere(StringView ATexte);
  void QuitterEditDerniere(StringView ATexte);
  // Each change of the copies edit: an empty text or "0" becomes "1".
  void ChangerEditCopies(StringView ATexte);

 private:
  void AfficherBornes();
  TDocumentImprime FDocumentImprime;
  TEtat FEtat;
};

// The preview window's model.
class TFicheApercuImp {
 public:
  static constexpr uint8_t kZoomMin = 20, kZoomMax = 240;

  // Kept only when it has a page; the range to print then ends at its last page.
  void SetRapport(TRapport* ARapport);
  TRapport* Rapport() const { return FRapport; }
  TypeCibleRapport FCibleApercu = TypeCibleRapport::impCibleImprimante;
  bool FAvecDialogueImprimante = false;
  // A dialog shown before printing; printing goes on when it answers true.
  std::function<bool()> FFormDialogueImpression;

  Integer NombrePages() const { return FRapport ? FRapport->NumeroDernierePage() : 0; }
  Integer PageCourante() const { return FPageCourante; }
  uint8_t Zoom() const { return FZoom; }
  core::Cardinal PremierePageImp() const { return FPremierePageImp; }
  core::Cardinal DernierePageImp() const { return FDernierePageImp; }
  bool LiberationApercu() const { return FLiberationApercu; }

  // Zoom buttons.
  void ZoomMoins();
  void ZoomPlus();
  void Zoom100() { FZoom = 100; }
  // The zoom fitting the page (or its width) into a scroll box of that size in screen pixels.
  uint8_t ZoomAjuste(TSize AScrollBox) const;
  uint8_t ZoomLargeur(TSize AScrollBox) const;
  void SetZoom(Integer AZoom);
  // The zoom edit left or validated: false after the "Saisie invalide" message.
  bool ValiderEditZoom(StringView ATexte);

  // Navigation; the page is kept within 1 and the page count.
  void PremierePage() { AllerPage(1); }
  void PagePrecedente() { AllerPage(FPageCourante - 1); }
  void PageSuivante() { AllerPage(FPageCourante + 1); }
  void DernierePage() { AllerPage(NombrePages()); }
  void AllerPage(Integer APage);
  // "Page" followed by a number, or a number alone; false after the message
  // (the edit then shows the current page again).
  bool ValiderEditPage(StringView ATexte);

  struct TBoutons {
    bool Premiere = false, Precedente = false, Suivante = false, Derniere = false, ZoomPlus = false,
         ZoomMoins = false;
  };
  TBoutons BoutonsActifs() const;
  struct TTextes {
    String EditZoom, EditPage, PanelZoom, PanelPage;
  };
  TTextes Textes() const;

  struct TDisposition {
    TRect Page, Papier;
    TSize Image;
  };
  // The page at the zoom in screen pixels, the paper around it by the
  // target's non-printable margins, and the image holding both.
  TDisposition Disposition() const;

  String Caption() const;
  String TexteBoutonImprimer() const;
  // Only for the printer, when it does not make one document per resource.
  bool BoutonConfigurerVisible() const;
  // The window's size for a main window of that size, by the report's orientation.
  TSize TailleFenetre(TSize AFenetrePrincipale) const;
  // The placement stored under "Print" and "poLandscape" or "poPortrait".
  std::optional<app::TypePlacementFenetre> RestaurerPlacementFenetre() const;
  bool SauverPlacementFenetre(const app::TypePlacementFenetre& APlacement) const;
  static constexpr char16_t kNomClasse[] = u"TFicheApercuImp";

  // Configure button. With the system print dialog, ADialogueSysteme runs it
  // (true: OK); otherwise AFormulaire shows the page-range form, filled from
  // the document, the current page and the copies.
  void Configurer(const std::function<bool()>& ADialogueSysteme,
                  const std::function<void(TFicheApercuImpConfiguration&)>& AFormulaire);
  // Print button: the modal result, mrOk when printed, mrNone when the
  // window stays open, mrCancel after a print exception the engine handled
  // (one it does not handle goes on).
  Integer Imprimer();

 private:
  TRapport* FRapport = nullptr;
  Integer FPageCourante = 1;
  uint8_t FZoom = 100;
  core::Cardinal FPremierePageImp = 1, FDernierePageImp = 1;
  bool FLiberationApercu = false;
  // The target's non-printable left and top margins in screen pixels.
  TSize MargesEcran() const;
  const TMetafile* PageAffichee() const;
};

String TexteSaisieInvalide();        // "Saisie invalide"
String TexteNombreEntierAttendu();   // "Nombre entier attendu !"

}  // namespace print
