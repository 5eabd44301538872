#include "platform/Jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace platform {

namespace {

// libjpeg reports through this manager; a failure jumps back to the decode.
struct TErreurJpeg {
  jpeg_error_mgr Mgr;
  std::jmp_buf Retour;
  char Message[JMSG_LENGTH_MAX];
};

void QuitterSurErreur(j_common_ptr AInfo) {
  auto* e = reinterpret_cast<TErreurJpeg*>(AInfo->err);
  (*AInfo->err->format_message)(AInfo, e->Message);
  std::longjmp(e->Retour, 1);
}

// A warning (level -1) means corrupt data: refused like an error.
void MessageJpeg(j_common_ptr AInfo, int ANiveau) {
  if (ANiveau < 0) QuitterSurErreur(AInfo);
}

void SansSortie(j_common_ptr) {}

// Every object that must outlive a jump is made before setjmp; nothing with
// a destructor is created after it.
bool Decoder(const unsigned char* AOctets, unsigned long ATaille, TErreurJpeg& AErreur, std::vector<JSAMPLE>& ALigne,
             TDimensionsJpeg& ADimensions, std::string& ARaison, std::vector<uint8_t>* ARGB = nullptr) {
  jpeg_decompress_struct info;
  info.err = jpeg_std_error(&AErreur.Mgr);
  AErreur.Mgr.error_exit = QuitterSurErreur;
  AErreur.Mgr.emit_message = MessageJpeg;
  AErreur.Mgr.output_message = SansSortie;
  AErreur.Message[0] = 0;
  if (setjmp(AErreur.Retour)) {
    jpeg_destroy_decompress(&info);
    if (ARaison.empty()) ARaison = AErreur.Message;
    return false;
  }
  jpeg_create_decompress(&info);
  info.mem->max_memory_to_use = 256L * 1024 * 1024;
  jpeg_mem_src(&info, AOctets, ATaille);
  jpeg_read_header(&info, TRUE);
  if (info.image_width == 0 || info.image_height == 0 || info.image_width > kCoteMaxJpeg ||
      info.image_height > kCoteMaxJpeg) {
    ARaison = "dimensions hors limites";
    jpeg_destroy_decompress(&info);
    return false;
  }
  ADimensions = {info.image_width, info.image_height};
  if (ARGB) {
    info.out_color_space = JCS_RGB;
    ARGB->clear();
  }
  jpeg_start_decompress(&info);
  ALigne.resize(static_cast<size_t>(info.output_width) * static_cast<size_t>(info.output_components));
  JSAMPROW ligne = ALigne.data();
  while (info.output_scanline < info.output_height) {
    jpeg_read_scanlines(&info, &ligne, 1);
    if (ARGB) ARGB->insert(ARGB->end(), ALigne.begin(), ALigne.end());
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

std::string VerifierJpeg(std::string_view AOctets, TDimensionsJpeg* ADimensions) {
  if (AOctets.empty()) return "image vide";
  if (static_cast<int64_t>(AOctets.size()) > kTailleMaxJpeg) return "image trop grande";
  TErreurJpeg erreur;
  std::vector<JSAMPLE> ligne;
  TDimensionsJpeg dimensions;
  std::string raison;
  if (!Decoder(reinterpret_cast<const unsigned char*>(AOctets.data()), static_cast<unsigned long>(AOctets.size()),
               erreur, ligne, dimensions, raison))
    return raison.empty() ? std::string("image JPEG invalide") : raison;
  if (ADimensions) *ADimensions = dimensions;
  return {};
}

std::string DecoderJpeg(std::string_view AOctets, TDimensionsJpeg& ADimensions, std::vector<uint8_t>& ARGB) {
  if (AOctets.empty()) return "image vide";
  if (static_cast<int64_t>(AOctets.size()) > kTailleMaxJpeg) return "image trop grande";
  TErreurJpeg erreur;
  std::vector<JSAMPLE> ligne;
  std::string raison;
  if (!Decoder(reinterpret_cast<const unsigned char*>(AOctets.data()), static_cast<unsigned long>(AOctets.size()),
               erreur, ligne, ADimensions, raison, &ARGB))
    return raison.empty() ? std::string("image JPEG invalide") : raison;
  return {};
}

namespace {
// Kept out of EncoderJpeg so that nothing with a destructor lives across setjmp.
bool Encoder(const uint8_t* ARGB, uint32_t ALargeur, uint32_t AHauteur, int AQualite, TErreurJpeg& AErreur,
             unsigned char*& ASortie, unsigned long& ATaille) {
  jpeg_compress_struct info;
  info.err = jpeg_std_error(&AErreur.Mgr);
  AErreur.Mgr.error_exit = QuitterSurErreur;
  AErreur.Mgr.output_message = SansSortie;
  jpeg_create_compress(&info);
  if (setjmp(AErreur.Retour)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_mem_dest(&info, &ASortie, &ATaille);
  info.image_width = ALargeur;
  info.image_height = AHauteur;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, AQualite, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW ligne = const_cast<JSAMPROW>(ARGB + static_cast<size_t>(info.next_scanline) * ALargeur * 3);
    jpeg_write_scanlines(&info, &ligne, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}
}  // namespace

std::string EncoderJpeg(const std::vector<uint8_t>& ARGB, uint32_t ALargeur, uint32_t AHauteur, int AQualite) {
  if (ALargeur == 0 || AHauteur == 0 || ALargeur > kCoteMaxJpeg || AHauteur > kCoteMaxJpeg ||
      ARGB.size() != static_cast<size_t>(ALargeur) * AHauteur * 3)
    return {};
  TErreurJpeg erreur{};
  unsigned char* sortie = nullptr;
  unsigned long taille = 0;
  const bool ok = Encoder(ARGB.data(), ALargeur, AHauteur, AQualite, erreur, sortie, taille);
  std::string r = ok && sortie ? std::string(reinterpret_cast<const char*>(sortie), taille) : std::string();
  std::free(sortie);
  return r;
}

}  // namespace platform
