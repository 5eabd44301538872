#pragma once
// PDF documents over cairo's PDF surface: pages of their own size in
// points, each filled by replaying a page's recording scaled from its pixels
// to points (a quarter turn when the page lies across the sheet), or drawn
// straight through a canvas. Output to a file or to bytes in memory.
//
// cairo writes no encryption. With FChiffrer the document cairo wrote is
// encrypted afterwards by libqpdf (AES-256, an empty user password and a
// random owner password nobody keeps) to carry its permission flags. qpdf
// then rewrites the file's structure: objects renumbered, a new
// cross-reference table and trailer with the /Encrypt dictionary, strings
// and streams enciphered; the streams' bytes are otherwise kept as cairo
// compressed them (never decoded nor recompressed), so pages, fonts and
// texts are cairo's. Without it the file is cairo's as it stands.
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
  // Encrypt with the permissions: printing as FPDFImprimable says, no
  // changing and no copying; forms, document assembly, form filling and
  // accessibility allowed. Read by EndDoc.
  bool FChiffrer = false;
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
