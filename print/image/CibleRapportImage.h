#pragma once
// The target of the image answer: the screen target whose page 1 becomes
// the PNG body of an HTTP response.
#include "print/engine/CiblesRapport.h"
#include "webserver/ReponseHttp.h"

namespace print::image {

class TCibleRapportImage : public TCibleRapportEcran {
 public:
  // AReponse is not owned; it outlives the target.
  TCibleRapportImage(TRapport& ARapport, webserver::TReponseHttp& AReponse)
      : TCibleRapportEcran(ARapport), FReponse(&AReponse) {}

  // Lays the pages out when none exist yet and writes page 1 as a PNG body
  // of type "image/png" (a browser shows it rather than saving it); the
  // report's pages are freed whatever happens.
  bool Lancer() override;

 private:
  webserver::TReponseHttp* FReponse;
};

}  // namespace print::image
