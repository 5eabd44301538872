#pragma once
// What the graphs' PDF tests share: the report's single document written
// as a PDF file, and its first page set against a committed reference
// image (QUORVEL_REGENERER_RADAR=1 writes the reference anew).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/PdfEssai_test.h"
#include "platform/Png.h"
#include "print/engine/CiblesRapport.h"

namespace print::graphs::essai {

// Mean of the channels' absolute differences, 0 to 255 (255 for no pixel).
inline double EcartMoyen(const platform::TImagePixels& A, const platform::TImagePixels& B) {
  double s = 0;
  for (size_t i = 0; i < A.Pixels.size(); ++i)
    for (int k = 0; k < 24; k += 8)
      s += std::abs(static_cast<int>((A.Pixels[i] >> k) & 0xFF) - static_cast<int>((B.Pixels[i] >> k) & 0xFF));
  return A.Pixels.empty() ? 255 : s / (3.0 * static_cast<double>(A.Pixels.size()));
}

// The generated report's only document as APdf; the pages are freed.
inline void EcrireDocumentPdf(TRapport& ARapport, TCibleRapportPDF& ACible, const std::filesystem::path& APdf) {
  ACible.InitPDF(false);
  std::string pdf;
  ASSERT_TRUE(ACible.GenererUnDocumentPDF(ACible.ListeDocuments().DocumentUnique(), &pdf));
  ARapport.LibererPages();
  std::ofstream(APdf, std::ios::binary) << pdf;
}

// Page 1 of APdf at APpp pixels an inch against the reference file.
inline void ComparerPageAReference(const std::filesystem::path& APdf, const std::string& AReference, int APpp,
                                   double AEcartMax) {
  const std::string page = platform::essai::PagePngPdf(APdf, 1, APpp);
  if (std::getenv("QUORVEL_REGENERER_RADAR")) std::ofstream(AReference, std::ios::binary) << page;
  std::ifstream r(AReference, std::ios::binary);
  std::ostringstream attendu;
  attendu << r.rdbuf();
  platform::TImagePixels a, obtenu;
  ASSERT_EQ(platform::DecoderPng(attendu.str(), a), "") << AReference << " (QUORVEL_REGENERER_RADAR=1 writes it)";
  ASSERT_EQ(platform::DecoderPng(page, obtenu), "");
  ASSERT_EQ(obtenu.Largeur, a.Largeur);
  ASSERT_EQ(obtenu.Hauteur, a.Hauteur);
  EXPECT_LT(EcartMoyen(obtenu, a), AEcartMax);
}

}  // namespace print::graphs::essai
