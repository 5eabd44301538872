#pragma once
// The targets a report's pages go to: the screen target (its own document
// size, for the preview and PNG images), the printer target (the virtual
// printer of platform/, a PDF per job for the system queue), the PDF target
// (over the screen target, files the user chooses), and the list keeping
// one target per kind with their stored options.
//
// Main thread only. The targets are not owned by the report.
#include <array>
#include <memory>
#include <string>

#include "platform/Imprimante.h"
#include "platform/Pdf.h"
#include "print/engine/Rapport.h"

namespace print {

class TCibleRapportEcran : public TCibleRapport {
 public:
  explicit TCibleRapportEcran(TRapport& ARapport);

  std::unique_ptr<TOptionsCible> CreerOptions() override;
  void TaillePapierPixels(TSize& ATaille) override;
  void TaillePagePixels(TSize& ATaille) override;
  std::unique_ptr<TConvertisseurUnitesImp> CreerConvertisseur() override;
  void CreerMetafileEtCanvas(std::unique_ptr<TMetafile>& AMetafile, std::unique_ptr<TCanvas>& ACanvas) override;
  void LireConfigurationCible(bool& AChange) override;
  void ConfigurerCible() override;
  void OrienterCible(Integer AOrientation) override;
  bool Lancer() override { return false; }
  TPeripherique Peripherique() const override;

  TOptionsCibleImage& OptionsImage() { return static_cast<TOptionsCibleImage&>(Options()); }
  bool PrinterDisponible() const { return FPrinterDisponible; }

 protected:
  // The rendering's size in tenths of a millimetre.
  void AffecterTaillePapierRendu();
  bool FPrinterDisponible = false;
};

class TCibleRapportImprimante : public TCibleRapport {
 public:
  explicit TCibleRapportImprimante(TRapport& ARapport);

  std::unique_ptr<TOptionsCible> CreerOptions() override;
  void TaillePapierPixels(TSize& ATaille) override;
  void RestaurerConfigurationCible() override;
  void TaillePagePixels(TSize& ATaille) override;
  std::unique_ptr<TConvertisseurUnitesImp> CreerConvertisseur() override;
  void CreerMetafileEtCanvas(std::unique_ptr<TMetafile>& AMetafile, std::unique_ptr<TCanvas>& ACanvas) override;
  void LireConfigurationCible(bool& AChange) override;
  void ConfigurerCible() override;
  void OrienterCible(Integer AOrientation) override;
  bool Lancer() override;
  TPeripherique Peripherique() const override;

  TOptionsCibleImprimante& OptionsImprimante() { return static_cast<TOptionsCibleImprimante&>(Options()); }
  // The printer's papers, sorted by name, into the options' list.
  void ListerPapiersDisponibles();
  // A paper code the list lacks becomes A4 (9) when listed, else the first paper.
  void ControlerConfigurationCible();
  void SetCollate(bool ACollate);
  void CalculerMargesNonImprimable();
  const platform::TDeviceMode& SauvegardeDeviceMode() const { return FSauvegardeDeviceMode; }

 private:
  bool ImprimerDocument(const TDocument& ADocument, Integer APremiere, Integer ADerniere);
  platform::TDeviceMode FSauvegardeDeviceMode;  // empty name: nothing saved
  platform::TPrinterOrientation FSauvegardeOrientation = platform::TPrinterOrientation::poPortrait;
};

class TCibleRapportPDF : public TCibleRapportEcran {
 public:
  explicit TCibleRapportPDF(TRapport& ARapport) : TCibleRapportEcran(ARapport) {}

  std::unique_ptr<TOptionsCible> CreerOptions() override;
  bool Lancer() override;

  TOptionsCiblePDF& OptionsPDF() { return static_cast<TOptionsCiblePDF&>(Options()); }
  void InitPDF(bool AFichier);
  void LibererPDF() { FPDFPrinter.reset(); }
  // The document as a PDF: to the folder and name chosen, or appended to
  // AFlux when given; false (after the message) when it could not be made.
  bool GenererUnDocumentPDF(const TDocument& ADocument, std::string* AFlux);
  // Where GenererUnDocumentPDF writes: a folder and a file name without ".pdf".
  void SetDestination(const String& ARepertoire, const String& ANom) {
    FRepertoire = ARepertoire;
    FNomFichier = ANom;
  }

  bool FPDFImprimable = true;

 private:
  std::unique_ptr<platform::TPDFQuorvel> FPDFPrinter;
  String FRepertoire, FNomFichier;
};

// One target per kind (1 to 5), owned.
class TListeCibleRapport {
 public:
  void Vider();
  // Frees the target held for that kind; kinds outside 1 to 5 are refused (the target freed).
  void AjouterCible(std::unique_ptr<TCibleRapport> ACible, TypeCibleRapport AType);
  TCibleRapport* Cible(TypeCibleRapport AType) const;
  void LireOptions(const TProprietes& AProps);
  void EcrireOptions(TProprietes& AProps);
  // "OptionsCibleImprimante"... ; empty outside 1 to 5.
  static String CleOptions(TypeCibleRapport AType);

 private:
  std::array<std::unique_ptr<TCibleRapport>, 6> FCibles;
};

// The progress and message texts of the targets.
String TexteGenerationEnCours();   // "Génération en cours..."
String TexteImpression();          // "Impression"
String TexteEnCours();             // "en cours..."
String TexteCreationFichiersPDF(); // "Création des fichiers PDF"
String TexteCreationDe();          // "Création de"
String TexteImpossible();          // "impossible"
String TexteVerifiezFichierOuvert();  // "Vérifiez qu'il n'est pas déjà ouvert par un autre programme."
String TexteAlerteNombrePages(Integer ANombre);  // "Vous avez lancé une impression de N pages. Confirmez-vous ..."
String TexteAttention();           // "Attention !"
// Told when no print queue is configured: where the document was kept.
String TexteSansImprimante(const String& AFichier);

}  // namespace print
