#pragma once
// The files of the single-teacher edition and the lists of reading and
// writing classes of the product's bases.
//
// TListeNetFormatterClassBrisquet writes the edition's current file,
// TVlqFormatterBrisquetMonoFichier (signature 0x0B46, the product's
// single-file layout: NetDatabaseFormatter.h), and reads, in this order,
// the edition's old file and the current one.
//
// The old file, TVlqFormatterBrisquetAncien: the word 0xFFFF, two unused
// bytes, then at offset 4 a 64-byte header whose first five 16-bit words are
// version (at most 10), sub-version (0), release and sub-release (below 100)
// and a fifth word that is not 0 (the product's old single-user backup has 0
// there); an old parameter block and the tables in their old stored layouts
// follow. It is recognised, and its version read, only to be refused: this
// program builds none of those layouts. Reading it raises
// EExceptionLectureStream naming its version; its header cut short,
// "LireEnteteFichier %s : Erreur chargement". It is never written.
//
// Both lists remember their last file analysis (the file and the reading
// class chosen), which the base takes to decide whether that reader may
// open the file. Main thread only.
#include "objectdb/NetDatabaseFormatter.h"

namespace basefiles {

using core::String;
using core::TRef;

using TVlqFormatterBrisquetMonoFichier = objectdb::TNetFormatterBaseBrisquet;

class TVlqFormatterBrisquetAncien : public objectdb::TNetFormatter {
  QUORVEL_CLASSE(TVlqFormatterBrisquetAncien, objectdb::TNetFormatter)

 public:
  explicit TVlqFormatterBrisquetAncien(objectdb::TNetFichier* ANetFichier)
      : objectdb::TNetFormatter(ANetFichier, GetEncodageFichier()) {}
  explicit TVlqFormatterBrisquetAncien(core::IFormatter* AFormatter) : objectdb::TNetFormatter(AFormatter) {}

  // The first word 0xFFFF and the header's five words as above; the stream
  // position is kept. Nil formatter: no.
  static bool EstConcerneEnLecture(core::Word ASignature, const String& ASuffixe, core::IFormatter* AFormatter);
  static objectdb::TypeProduitQuorvel GetProduitQuorvel() { return objectdb::TypeProduitQuorvel::Tzq_VELMARE; }
  static core::Integer GetTailleEnteteFichier() { return 68; }
  static core::TEncodage GetEncodageFichier() { return core::TEncodage::Ansi; }

  // The four version words at offset 4; cut short: ivFormatInconnu and the
  // version cleared. The position is kept.
  objectdb::TypeInfosVersionFichier InfosVersionFichier(core::TypeVersion& AVersion,
                                                        objectdb::TypeProduitQuorvel& AProduit) override;
  // Raises: the file is refused (above).
  [[nodiscard]] TRef<core::IErreur> LireEnteteFichier() override;
  // Old files are never written.
  [[nodiscard]] TRef<core::IErreur> EcrireEnteteFichier() override { return {}; }
};

// A list that remembers its last file analysis.
class TListeNetFormatterClassAnalysee : public objectdb::TListeNetFormatterClass {
 public:
  struct TAnalyse {
    String NomFichier;
    objectdb::TNetFormatterClass Classe = nullptr;
  };
  objectdb::TInfosVersionFichier InfosVersionFichier(const String& ANomFichier) override;
  // The last analysis, forgotten once taken.
  TAnalyse PrendreDerniereAnalyse();

 private:
  TAnalyse FDerniere;
};

class TListeNetFormatterClassBrisquet : public TListeNetFormatterClassAnalysee {
 protected:
  void InitialiserFormatters() override;
};

TRef<objectdb::IListeNetFormatterClass> ListeNetFormatterClassBrisquet();

}  // namespace basefiles
