#pragma once
// Small sound JPEG images for the tests, encoded with libjpeg: a gradient
// whose shade follows the seed, so two images of one size differ.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace platform::essai {

inline std::string JpegEssai(unsigned ALargeur = 8, unsigned AHauteur = 8, unsigned AGraine = 0) {
  jpeg_compress_struct info;
  jpeg_error_mgr erreur;
  info.err = jpeg_std_error(&erreur);
  jpeg_create_compress(&info);
  unsigned char* sortie = nullptr;
  unsigned long taille = 0;
  jpeg_mem_dest(&info, &sortie, &taille);
  info.image_width = ALargeur;
  info.image_height = AHauteur;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> ligne(static_cast<size_t>(ALargeur) * 3);
  while (info.next_scanline < AHauteur) {
    for (unsigned x = 0; x < ALargeur; ++x)
      for (unsigned c = 0; c < 3; ++c)
        ligne[x * 3 + c] = static_cast<JSAMPLE>((x * 16 + info.next_scanline * 8 + AGraine * 37 + c * 50) & 0xFF);
    JSAMPROW p = ligne.data();
    jpeg_write_scanlines(&info, &p, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string r(reinterpret_cast<const char*>(sortie), taille);
  std::free(sortie);
  return r;
}

}  // namespace platform::essai
