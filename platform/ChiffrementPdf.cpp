#include "platform/ChiffrementPdf.h"

// qpdf's own smart pointers give way to std::shared_ptr.
#ifndef POINTERHOLDER_TRANSITION
#define POINTERHOLDER_TRANSITION 4
#endif
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>

namespace platform::pdf {

struct TModeleChiffrement {
  std::string Octets;  // read in place by Pdf
  QPDF Pdf;
};

void PreparerQpdf() {
  QPDF q;
  q.emptyPDF();
}

std::shared_ptr<TModeleChiffrement> CreerModeleChiffrement(bool AImprimable, const std::string& AProprietaire) {
  auto modele = std::make_shared<TModeleChiffrement>();
  {
    QPDF vide;
    vide.emptyPDF();
    QPDFWriter w(vide);
    w.setOutputMemory();
    // The restrictions bind readers that honour them, and nobody needs to
    // lift them later.
    w.setR6EncryptionParameters("", AProprietaire.c_str(), /*allow_accessibility=*/true, /*allow_extract=*/false,
                                /*allow_assemble=*/true, /*allow_annotate_and_form=*/true,
                                /*allow_form_filling=*/true, /*allow_modify_other=*/false,
                                AImprimable ? qpdf_r3p_full : qpdf_r3p_none, /*encrypt_metadata_aes=*/true);
    w.write();
    const std::shared_ptr<Buffer> b = w.getBufferSharedPointer();
    modele->Octets.assign(reinterpret_cast<const char*>(b->getBuffer()), b->getSize());
  }
  modele->Pdf.setSuppressWarnings(true);
  modele->Pdf.processMemoryFile("permissions", modele->Octets.data(), modele->Octets.size());
  return modele;
}

std::string Chiffrer(const std::string& APdf, TModeleChiffrement& AModele, std::string& AErreur) {
  try {
    QPDF q;
    q.setSuppressWarnings(true);
    q.processMemoryFile("cairo", APdf.data(), APdf.size());
    QPDFWriter w(q);
    w.setOutputMemory();
    // The streams as cairo compressed them: neither decoded nor recompressed.
    w.setCompressStreams(false);
    w.setDecodeLevel(qpdf_dl_none);
    w.copyEncryptionParameters(AModele.Pdf);
    w.write();
    const std::shared_ptr<Buffer> b = w.getBufferSharedPointer();
    return std::string(reinterpret_cast<const char*>(b->getBuffer()), b->getSize());
  } catch (const std::exception& e) {
    AErreur = std::string("encryption: ") + e.what();
    return {};
  }
}

}  // namespace platform::pdf
