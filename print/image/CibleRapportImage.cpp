#include "print/image/CibleRapportImage.h"

#include <memory>
#include <string>
#include <vector>

#include "core/Flux.h"

namespace print::image {

bool TCibleRapportImage::Lancer() {
  struct TLiberation {
    TRapport& R;
    ~TLiberation() { R.LibererPages(); }
  } liberation{*FRapport};
  if (FRapport->NumeroDernierePage() == 0) FRapport->GenererPages();
  std::string png;
  FRapport->AffecterPageDansStreamImage(1, png);
  FReponse->CorpsStream = std::make_unique<core::TMemoryStream>(std::vector<uint8_t>(png.begin(), png.end()));
  FReponse->TypeMime = u"image/png";
  return true;
}

}  // namespace print::image
