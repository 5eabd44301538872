#pragma once
// A table file of a product base kept one file per table, with header and
// ident counter (TVlqFormatterXiCompteur, signature 0xEDBD, file version 2):
// the multi-file header of NetFormattersMultiFichier.h, the application name
// left as zeros, then the table's ident counter, a reserved record and the
// records. It carries no version of its own (ivSansVersion); another base's
// identifier in the header is a warning, the file being read all the same.
#include "basefiles/VlqFormatterEntete.h"
#include "formats/shared/NetFormattersMultiFichier.h"

namespace basefiles {

class TVlqFormatterXiCompteur
    : public formats::shared::TFormatMultiFichierAvecEntete<
          0xEDBD, formats::shared::TNetXiMultiFichierAvecEnteteEtCompteurFormatter> {
  QUORVEL_CLASSE(TVlqFormatterXiCompteur, formats::shared::TNetXiMultiFichierAvecEnteteEtCompteurFormatter)

 public:
  using TFormatMultiFichierAvecEntete::TFormatMultiFichierAvecEntete;
  static objectdb::TypeProduitQuorvel GetProduitQuorvel() { return objectdb::TypeProduitQuorvel::Tzq_VELMARE; }
  static core::TEncodage GetEncodageFichier() { return core::TEncodage::Ansi; }
  void RemplirEntete(formats::shared::TypeEnteteMultiFichier& AEntete) override;
};

}  // namespace basefiles
