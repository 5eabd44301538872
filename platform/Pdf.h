#pragma once
// PDF documents over cairo's PDF surface: pages of their own size in
// points, each filled by replaying a page's recording scaled from its pixels
// to points (a quarter turn when the page lies across the sheet), or drawn
// straight through a canvas. Output to a file or to bytes in memory.
//
// cairo writes no encryption: a document's permission flags (printing
// allowed, no changing or copying) are kept for the caller but not written.
// Nothing here raises: failures come back as a reason.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/Canvas.h"

namespace platform {

class TPDFQuorvel {
 public:
  TPDFQuorvel();
  ~TPDFQuorvel();
  TPDFQuorvel(const TPDFQuorvel&) = delete;
  TPDFQuorvel& operator=(const TPDFQuorvel&) = delete;

  // Output to a file or not; off also clears the file name.
  void SortieFichier(bool AFichier);
  bool EstSortieFichier() const { return FSortieFichier; }
  // Output appended to these bytes; the file name is cleared.
  void SetStreamSortie(std::string* AFlux);
  void SetFileName(const std::filesystem::path& ANom) { FFileName = ANom; }
  const std::filesystem::path& FileName() const { return FFileName; }
  // The document information.
  void SetAuteur(const std::u16string& AAuteur) { FAuteur = AAuteur; }
  void SetCreateur(const std::u16string& ACreateur) { FCreateur = ACreateur; }
  void SetTitre(const std::u16string& ATitre) { FTitre = ATitre; }
  // Kept, not written (see above).
  bool FPDFImprimable = true;
  // The file is created with these permission bits (less the umask).
  unsigned FModeFichier = 0666;

  // Opens the output; empty when sound, else why not.
  std::string BeginDoc();
  bool Ouvert() const { return FSurface != nullptr; }
  // A new page of that size in points, replaying the recording over it
  // scaled to the page; ATourner lays the recording across (a quarter turn).
  void DrawMetafile(const TMetafile& AMetafile, double ALargeurPoints, double AHauteurPoints, bool ATourner = false);
  // A new page of that size in points and a canvas drawing straight on it,
  // in pixels of that resolution; valid until the next page or EndDoc.
  TCanvas& NouvellePageCanvas(double ALargeurPoints, double AHauteurPoints, int32_t APixelsParPouce);
  // Writes the document out and closes it; empty when sound, else why not
  // (a file then removed, never left half written).
  std::string EndDoc();
  // Closes without writing; a file begun is removed.
  void Abandonner();
  int NombrePages() const { return FPages; }

  struct TSortie;  // the output's sink

 private:
  void CommencerPage(double ALargeur, double AHauteur);
  void TerminerPage();
  void* FSurface = nullptr;  // cairo_surface_t
  std::unique_ptr<TSortie> FSortie;
  std::unique_ptr<TCanvas> FCanvasPage;
  bool FSortieFichier = true;
  std::string* FFlux = nullptr;
  std::filesystem::path FFileName;
  std::u16string FAuteur, FCreateur, FTitre;
  int FPages = 0;
  bool FPageOuverte = false;
};

}  // namespace platform
