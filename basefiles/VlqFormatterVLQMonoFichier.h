#pragma once
// The product's single-file formatter (TCustomNetDataBaseFormatterVlq, on
// the database formatter of NetDatabaseFormatter.h) and the current base
// file it writes and reads, TVlqFormatterVLQMonoFichier (signature 0x0B50).
//
// Files written below 11.0.99 (version, sub-version, release) named some
// data items otherwise: the name read is translated, compared ignoring
// case, before the item is looked up; names the table does not hold stay as
// written. The file information is the low 16 bits of the header's version,
// sub-version and release at offsets 0, 2 and 4, zeros elsewhere (and
// zeros throughout when the header cannot be read).
#include "basefiles/VlqFormatterEntete.h"
#include "objectdb/NetDatabaseFormatter.h"

namespace basefiles {

using core::String;

// The name looked up for a data item named ANom in a file of AVersion.
String TraduireNomNetDonneeVlq(const String& ANom, const core::TypeVersion& AVersion);

class TCustomNetDataBaseFormatterVlq : public objectdb::TNetDatabaseFormatter, public virtual IFormatterAvecEntete {
  QUORVEL_CLASSE(TCustomNetDataBaseFormatterVlq, objectdb::TNetDatabaseFormatter)

 public:
  using objectdb::TNetDatabaseFormatter::TNetDatabaseFormatter;
  String TraduireNomNetDonnee(const String& ANom, const core::TypeVersion& AVersion) override {
    return TraduireNomNetDonneeVlq(ANom, AVersion);
  }
  TypeEnteteFichierVlq GetEntete() override;
  objectdb::TypeProduitQuorvel Produit() const override { return GetProduitQuorvel(); }
  static objectdb::TypeProduitQuorvel GetProduitQuorvel() { return objectdb::TypeProduitQuorvel::Tzq_VELMARE; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;
};

class TVlqFormatterVLQMonoFichier : public TCustomNetDataBaseFormatterVlq {
  QUORVEL_CLASSE(TVlqFormatterVLQMonoFichier, TCustomNetDataBaseFormatterVlq)

 public:
  using TCustomNetDataBaseFormatterVlq::TCustomNetDataBaseFormatterVlq;
  static constexpr core::Word kSignature = 0x0B50;
  core::Word Signature() const override { return kSignature; }
  static bool EstConcerneEnLecture(core::Word ASignature, const String&, core::IFormatter*) {
    return ASignature == kSignature;
  }
};

}  // namespace basefiles
