#pragma once
// What the target tests share: a private temporary folder, a report of N
// one-block pages with a text each and a document name per page, the
// poppler tools run on a PDF, a recording message routine and hand-off.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/BoiteMessage.h"
#include "platform/ContexteProcessus.h"
#include "platform/Imprimante.h"
#include "platform/PdfEssai_test.h"
#include "platform/Fichiers.h"
#include "platform/Texte.h"
#include "print/engine/RapportEssai_test.h"

namespace print::essai {

namespace fs = std::filesystem;

// A temporary folder, also as text.
class TDossierEssai : public platform::essai::TDossierEssai {
 public:
  String Texte() const { return platform::DepuisChemin(Chemin()); }
};

using platform::essai::Cite;
using platform::essai::PagePngPdf;
using platform::essai::PagesPdf;
using platform::essai::SortieCommande;
using platform::essai::TextePdf;

// One page per block, each block a coloured band and its text "Bloc n",
// document names by page from ANoms (page p in ANoms[p - 1]).
inline TImprimableBlocsEssai& ImprimablePages(TRapport& R, Integer ANombre, std::vector<String> ANoms = {}) {
  TOptionsRapport& o = R.Options();
  o.FOrientation = 0;
  o.FAvecDate = o.FAvecPage = o.FAvecBase = o.FAvecEtablissement = o.FAvecCopyright = o.FAvecPied = false;
  auto& p = R.Creer<TImprimableBlocsEssai>(ANombre, TSize{3000, 5000});
  p.FNomDocument = [noms = std::move(ANoms)](Integer APage) {
    return APage >= 1 && APage <= static_cast<Integer>(noms.size()) ? noms[APage - 1] : String(u"Releve");
  };
  p.FApres = [](TBlocImpression& B, Integer I) {
    B.FCanvas->Font.Height = -200;
    B.FCanvas->Font.Color = platform::clWhite;
    B.FCanvas->Brush.Style = platform::TBrushStyle::bsClear;
    B.FCanvas->TextOut(B.FRect.Left + 100, B.FRect.Top + 100, u"Bloc " + String(1, static_cast<char16_t>(u'1' + I)));
  };
  return p;
}

// A message routine answering AReponse and keeping each (title, text).
struct TMessagesEnregistres {
  explicit TMessagesEnregistres(Integer AReponse = core::mrOk) {
    core::RoutineAfficherBoiteMessage() = [this, AReponse](bool, const String& AMessage, const String& ATitre,
                                                           core::TZkTMsgDlgType, core::Byte, void*, Integer, Integer,
                                                           Integer, bool) {
      Messages.push_back({ATitre, AMessage});
      return AReponse;
    };
  }
  ~TMessagesEnregistres() { core::ReinitialiserRoutinesMessages(); }
  std::vector<std::pair<String, String>> Messages;
};

// The hand-off to the queue, recorded, answering AStatut.
struct TRemisesEnregistrees {
  explicit TRemisesEnregistrees(int AStatut = 0) {
    platform::ConfigurationImprimante().Remise = [this, AStatut](const std::vector<std::string>& A) {
      Appels.push_back(A);
      return AStatut;
    };
  }
  std::vector<std::vector<std::string>> Appels;
  // The -t argument of each call.
  std::vector<std::string> Titres() const {
    std::vector<std::string> r;
    for (const auto& a : Appels)
      for (size_t i = 0; i + 1 < a.size(); ++i)
        if (a[i] == "-t") r.push_back(a[i + 1]);
    return r;
  }
};

}  // namespace print::essai
