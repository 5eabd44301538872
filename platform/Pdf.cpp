#include "platform/Pdf.h"

#include <cairo-pdf.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/AccesCairo.h"
#include "platform/Aleatoire.h"
#include "platform/ChiffrementPdf.h"
#include "platform/ContexteProcessus.h"
#include "platform/Hexa.h"
#include "platform/Texte.h"

namespace platform {

struct TPDFQuorvel::TSortie {
  int Fd = -1;
  std::string* Flux = nullptr;
  std::string Erreur;  // the first write failure
  // Encrypting: cairo's document is held here until EndDoc.
  bool Chiffrer = false;
  std::string Tampon;
  ~TSortie() {
    if (Fd >= 0) ::close(Fd);
  }
};

namespace {

// To the file or the caller's bytes; false after recording the failure.
bool EcrireDestination(TPDFQuorvel::TSortie& s, const char* AOctets, size_t ALongueur) {
  if (s.Flux) {
    s.Flux->append(AOctets, ALongueur);
    return true;
  }
  while (ALongueur > 0) {
    const ssize_t n = ::write(s.Fd, AOctets, ALongueur);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      s.Erreur = n < 0 ? std::strerror(errno) : "nothing written";
      return false;
    }
    AOctets += n;
    ALongueur -= static_cast<size_t>(n);
  }
  return true;
}

cairo_status_t Ecrire(void* AFermeture, const unsigned char* AOctets, unsigned int ALongueur) {
  auto& s = *static_cast<TPDFQuorvel::TSortie*>(AFermeture);
  if (!s.Erreur.empty()) return CAIRO_STATUS_WRITE_ERROR;
  const char* octets = reinterpret_cast<const char*>(AOctets);
  if (s.Chiffrer) {
    s.Tampon.append(octets, ALongueur);
    return CAIRO_STATUS_SUCCESS;
  }
  return EcrireDestination(s, octets, ALongueur) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

// An empty document encrypted with one permission set, made once a process
// for each: deriving AES-256 keys from the passwords costs more than
// encrypting a whole report, so documents copy these parameters. The user
// password is empty, so anyone may derive the file key from any of them:
// sharing it between documents hides nothing more.
using TModelesChiffrement = std::array<std::shared_ptr<pdf::TModeleChiffrement>, 2>;

pdf::TModeleChiffrement& ModeleChiffrement(bool AImprimable) {
  // qpdf makes statics of its own through a document's life: made before
  // the cache, they outlive it at exit.
  static const bool qpdfPret = [] {
    pdf::PreparerQpdf();
    return true;
  }();
  (void)qpdfPret;
  static EtatProcessus<TModelesChiffrement> modeles("platform.Pdf.ModelesChiffrement");
  std::shared_ptr<pdf::TModeleChiffrement>& m = (*modeles)[AImprimable ? 1 : 0];
  if (!m) {
    // The owner password only has to be unknown.
    unsigned char alea[16];
    OctetsAleatoires(alea, sizeof alea);
    m = pdf::CreerModeleChiffrement(AImprimable, EnHexa(alea, sizeof alea));
  }
  return *m;
}

// cairo's document encrypted with the permissions; empty with the reason
// when qpdf cannot read or write it.
std::string Chiffrer(const std::string& APdf, bool AImprimable, std::string& AErreur) {
  try {
    return pdf::Chiffrer(APdf, ModeleChiffrement(AImprimable), AErreur);
  } catch (const std::exception& e) {
    AErreur = std::string("encryption: ") + e.what();
    return {};
  }
}

cairo_surface_t* Surface(void* ASurface) { return static_cast<cairo_surface_t*>(ASurface); }

}  // namespace

TPDFQuorvel::TPDFQuorvel() = default;

TPDFQuorvel::~TPDFQuorvel() { Abandonner(); }

void TPDFQuorvel::SortieFichier(bool AFichier) {
  FSortieFichier = AFichier;
  if (!AFichier) FFileName.clear();
  else FFlux = nullptr;
}

void TPDFQuorvel::SetStreamSortie(std::string* AFlux) {
  FFlux = AFlux;
  FSortieFichier = AFlux == nullptr;
  FFileName.clear();
}

std::string TPDFQuorvel::BeginDoc() {
  Abandonner();
  auto sortie = std::make_unique<TSortie>();
  sortie->Chiffrer = FChiffrer;
  if (FSortieFichier) {
    if (FFileName.empty()) return "no file name";
    sortie->Fd = ::open(FFileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, FModeFichier);
    if (sortie->Fd < 0) return std::strerror(errno);
  } else {
    if (!FFlux) return "no output stream";
    sortie->Flux = FFlux;
  }
  cairo_surface_t* s = cairo_pdf_surface_create_for_stream(&Ecrire, sortie.get(), 1, 1);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    const std::string e = cairo_status_to_string(cairo_surface_status(s));
    cairo_surface_destroy(s);
    if (sortie->Fd >= 0) {
      ::close(sortie->Fd);
      sortie->Fd = -1;
      std::error_code ec;
      std::filesystem::remove(FFileName, ec);
    }
    return e;
  }
  if (!FAuteur.empty()) cairo_pdf_surface_set_metadata(s, CAIRO_PDF_METADATA_AUTHOR, U8(FAuteur).c_str());
  if (!FCreateur.empty()) cairo_pdf_surface_set_metadata(s, CAIRO_PDF_METADATA_CREATOR, U8(FCreateur).c_str());
  if (!FTitre.empty()) cairo_pdf_surface_set_metadata(s, CAIRO_PDF_METADATA_TITLE, U8(FTitre).c_str());
  FSurface = s;
  FSortie = std::move(sortie);
  FPages = 0;
  FPageOuverte = false;
  return {};
}

void TPDFQuorvel::CommencerPage(double ALargeur, double AHauteur) {
  TerminerPage();
  cairo_pdf_surface_set_size(Surface(FSurface), ALargeur, AHauteur);
  FPageOuverte = true;
  ++FPages;
}

void TPDFQuorvel::TerminerPage() {
  FCanvasPage.reset();
  if (!FPageOuverte) return;
  cairo_surface_show_page(Surface(FSurface));
  FPageOuverte = false;
}

void TPDFQuorvel::DrawMetafile(const TMetafile& AMetafile, double ALargeurPoints, double AHauteurPoints,
                               bool ATourner) {
  if (!FSurface) return;
  CommencerPage(ALargeurPoints, AHauteurPoints);
  if (AMetafile.Width() <= 0 || AMetafile.Height() <= 0) return;
  cairo_t* cr = cairo_create(Surface(FSurface));
  if (ATourner) {
    // The recording's width runs down the sheet: x' = y, y' = width - x.
    cairo_matrix_t m;
    cairo_matrix_init(&m, 0, -1, 1, 0, 0, AHauteurPoints);
    cairo_set_matrix(cr, &m);
    cairo_scale(cr, AHauteurPoints / AMetafile.Width(), ALargeurPoints / AMetafile.Height());
  } else {
    cairo_scale(cr, ALargeurPoints / AMetafile.Width(), AHauteurPoints / AMetafile.Height());
  }
  cairo_rectangle(cr, 0, 0, AMetafile.Width(), AMetafile.Height());
  cairo_clip(cr);
  cairo_set_source_surface(cr, AccesCairo::Surface(AMetafile), 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
}

TCanvas& TPDFQuorvel::NouvellePageCanvas(double ALargeurPoints, double AHauteurPoints, int32_t APixelsParPouce) {
  CommencerPage(ALargeurPoints, AHauteurPoints);
  FCanvasPage = AccesCairo::CanvasSur(Surface(FSurface), APixelsParPouce);
  if (APixelsParPouce != 72) {
    const double k = 72.0 / APixelsParPouce;
    FCanvasPage->SetWorldTransform(k, 0, 0, k, 0, 0);
  }
  return *FCanvasPage;
}

std::string TPDFQuorvel::EndDoc() {
  if (!FSurface) return "no document begun";
  TerminerPage();
  cairo_surface_t* s = Surface(FSurface);
  cairo_surface_finish(s);
  std::string e;
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) e = cairo_status_to_string(cairo_surface_status(s));
  cairo_surface_destroy(s);
  FSurface = nullptr;
  if (e.empty() && !FSortie->Erreur.empty()) e = FSortie->Erreur;
  if (e.empty() && FSortie->Chiffrer) {
    const std::string chiffre = Chiffrer(FSortie->Tampon, FPDFImprimable, e);
    std::string().swap(FSortie->Tampon);
    if (e.empty() && !EcrireDestination(*FSortie, chiffre.data(), chiffre.size())) e = FSortie->Erreur;
  }
  if (FSortie->Fd >= 0) {
    if (::close(FSortie->Fd) != 0 && e.empty()) e = std::strerror(errno);
    FSortie->Fd = -1;
    if (!e.empty()) {
      std::error_code ec;
      std::filesystem::remove(FFileName, ec);
    }
  }
  FSortie.reset();
  return e;
}

void TPDFQuorvel::Abandonner() {
  FCanvasPage.reset();
  if (!FSurface) return;
  // Finishing writes to the sink: cut it off first.
  FSortie->Erreur = "abandoned";
  cairo_surface_finish(Surface(FSurface));
  cairo_surface_destroy(Surface(FSurface));
  FSurface = nullptr;
  FPageOuverte = false;
  if (FSortie->Fd >= 0) {
    ::close(FSortie->Fd);
    FSortie->Fd = -1;
    std::error_code ec;
    std::filesystem::remove(FFileName, ec);
  }
  FSortie.reset();
}

}  // namespace platform
