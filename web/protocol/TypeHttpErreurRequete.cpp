#include "web/protocol/TypeHttpErreurRequete.h"

namespace web::protocol {

core::String NomErreurRequete(TypeHttpErreurRequete AErreur) {
  static constexpr const char16_t* kNoms[] = {
      u"",
      u"HttpErreurRequete_Publication",
      u"HttpErreurRequete_ModeExclusif",
      u"HttpErreurRequete_FichierAltere",
      u"HttpErreurRequete_AccesRefuse",
      u"HttpErreurRequete_ToutesLesSessionsOccupees",
      u"HttpErreurRequete_AccesProxy",
      u"HttpErreurRequete_BlackList",
      u"HttpErreurRequete_Identification",
      u"HttpErreurRequete_Authentification",
      u"HttpErreurRequete_PageExpiree_1",
      u"HttpErreurRequete_PageExpiree_2",
      u"HttpErreurRequete_PageExpiree_3",
      u"HttpErreurRequete_PageExpiree_4",
      u"HttpErreurRequete_PageExpiree_5",
      u"HttpErreurRequete_PageExpiree_6",
      u"HttpErreurRequete_PageExpiree_7",
      u"HttpErreurRequete_PageExpiree_8",
      u"HttpErreurRequete_PageExpiree_9",
      u"HttpErreurRequete_PageExpiree_10",
      u"HttpErreurRequete_CryptageVIZUZODovu",
  };
  const auto i = static_cast<size_t>(AErreur);
  return i < std::size(kNoms) ? kNoms[i] : u"";
}

}  // namespace web::protocol
