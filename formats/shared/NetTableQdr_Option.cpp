#include "formats/shared/NetTableQdr_Option.h"

namespace formats::shared {

using P = TypeProduitQuorvel;

// This product's one older layout of each list, before 11.0.0.
QUORVEL_INSTANCIER(LV1, u"LV1", RegleLue<TNetLV1VLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>))
QUORVEL_INSTANCIER(Option, u"OPTION", RegleLue<TNetOptionVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>))
QUORVEL_INSTANCIER(Orientation, u"ORIENTATION",
                   RegleLue<TNetOrientationVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>))

}  // namespace formats::shared
