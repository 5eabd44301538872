#pragma once
// The database formatter: reads and writes the base-file layout described in
// NetFichier.h record by record, checking every size against the bytes
// actually consumed; scans a file into a skeleton (the offset and length of
// each record, nothing decoded) and copies a file leaving out named DATA
// records. Concrete formats derive through TFormatNetDatabase<signature,
// product>, which gives the class operations.
//
// Command classes with an alias are written under the alias ("MA", "MP")
// and an alias read stands for its class (links of CommandesModification.h).
#include <memory>
#include <set>
#include <vector>

#include "objectdb/NetFichier.h"

namespace objectdb {

class TNetBase;

enum class TypeGenreElementSquelette : uint8_t { GES_ParametresBase, GES_NetDonnee, GES_Commandes };

struct TElementSquelette {
  String FNom;
  TypeGenreElementSquelette FGenre;
  core::Int64 FDebut;   // offset of its tag string
  core::Int64 FTaille;  // bytes up to its end
};

// The records of one file, in file order.
class TSqueletteNetFichier {
 public:
  TypeEnteteNetFichier FEnteteNetFichier{};
  bool FGestionEnteteNetBase = false;
  TypeEnteteNetBase FEnteteNetBase{};

  Integer GetNombreElements() const { return static_cast<Integer>(FElements.size()); }
  Integer GetNombreNetDonnees() const;
  TElementSquelette& AjouterElement(TElementSquelette AElement);
  const TElementSquelette& GetElement(Integer ARang) const { return FElements.at(static_cast<size_t>(ARang)); }

 private:
  std::vector<TElementSquelette> FElements;
};

class TNetDatabaseFormatter : public TNetFormatter {
  QUORVEL_CLASSE(TNetDatabaseFormatter, TNetFormatter)

 public:
  explicit TNetDatabaseFormatter(TNetFichier* ANetFichier) : TNetFormatter(ANetFichier, GetEncodageFichier()) {}
  explicit TNetDatabaseFormatter(core::IFormatter* AFormatter) : TNetFormatter(AFormatter) {}

  [[nodiscard]] TRef<core::IErreur> LireEnteteFichier() override { return LireEnteteFichierSquelette(nullptr); }
  bool NetDonneeSuivante() override;
  [[nodiscard]] TRef<core::IErreur> LireNetDonnee(TCustomNetDonnee*& ANetDonnee) override {
    return LireNetDonneeSquelette(ANetDonnee, nullptr);
  }
  // False at the end of the file, and before a torn tail: the bytes left are
  // the start of a CMD record whose tag, size or content the file cuts.
  bool CommandeSuivante() override;
  int64_t DebutQueueCoupee() const override { return FDebutQueueCoupee; }
  [[nodiscard]] TRef<core::IErreur> LireCommande(core::TPossede<TCommandeModification>& ACommande) override {
    return LireCommandeSquelette(ACommande, nullptr);
  }
  [[nodiscard]] TRef<core::IErreur> EcrireEnteteFichier() override;
  [[nodiscard]] TRef<core::IErreur> EcrireNetDonnee(TCustomNetDonnee* ANetDonnee) override;
  [[nodiscard]] TRef<core::IErreur> EcrireCommande(TCommandeModification* ACommande) override;
  [[nodiscard]] TRef<core::IErreur> EcrireParametresBases() override;
  // The header's version; ivFormatInconnu when 276 bytes cannot be read at 0.
  TypeInfosVersionFichier InfosVersionFichier(core::TypeVersion& AVersion, TypeProduitQuorvel& AProduit) override;

  Integer WriteMetaInfo(core::IMetaInfo* AMetaInfo) override;
  TRef<core::IMetaInfo> ReadMetaInfo() override;

  static bool GestionEnteteNetBase() { return true; }
  static Integer GetTailleEnteteFichier() { return 280; }
  static core::TypeClasseFormatSerialisation GetFormatCommandes() { return core::TFSFichierCommandes::Format(); }
  virtual Word Signature() const { return 0; }
  virtual TypeProduitQuorvel Produit() const = 0;

  // Scans from offset 0; the position is restored. Raises on damage.
  std::unique_ptr<TSqueletteNetFichier> ConstruireSquelette();
  // Copies this file into ADestination without the DATA records named
  // (every name must be one of the file's records).
  void CopierSaufNetDonnees(const TSqueletteNetFichier& ASquelette, core::IFormatter* ADestination,
                            const std::set<String>& ANoms);

  const TypeEnteteNetFichier& EnteteNetFichier() const { return FEnteteNetFichier; }
  const TypeEnteteNetBase& EnteteNetBase() const { return FEnteteNetBase; }

 protected:
  [[nodiscard]] TRef<core::IErreur> LireEnteteFichierSquelette(TSqueletteNetFichier* ASquelette);
  [[nodiscard]] TRef<core::IErreur> LireNetDonneeSquelette(TCustomNetDonnee*& ANetDonnee, TSqueletteNetFichier* ASquelette);
  [[nodiscard]] TRef<core::IErreur> LireCommandeSquelette(core::TPossede<TCommandeModification>& ACommande, TSqueletteNetFichier* ASquelette);

 private:
  bool TagSuivant(const String& ATag);
  bool EstQueueCoupee(int64_t ADebut);
  [[noreturn]] void ErreurCommande();
  int64_t ReserverTaille();
  void EcrireTaille(int64_t APlaceHolder);
  Integer LireTailleRecord(int64_t& ADebutContenu);
  void Sauter(int64_t ACompte);
  bool FichierPorteParametres() const;
  String NomFichier() const;

  TypeEnteteNetFichier FEnteteNetFichier{};
  TypeEnteteNetBase FEnteteNetBase{};
  Integer FNbNetDonneesLues = 0;
  // While scanning: where the record being scanned starts, and the one
  // element covering every CMD record.
  int64_t FPositionSignature = 0;
  TElementSquelette* FElementCommandes = nullptr;
  // The CMD record being read, and the torn tail found (-1 for none).
  int64_t FDebutCommande = 0;
  int64_t FDebutQueueCoupee = -1;
};

// A concrete format: its signature and product.
template <Word Sig, TypeProduitQuorvel Prod>
class TFormatNetDatabase : public TNetDatabaseFormatter {
 public:
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
  Word Signature() const override { return Sig; }
  TypeProduitQuorvel Produit() const override { return Prod; }
  static Word GetSignature() { return Sig; }
  static TypeProduitQuorvel GetProduitQuorvel() { return Prod; }
  static bool EstConcerneEnLecture(Word ASignature, const String&, core::IFormatter*) { return ASignature == Sig; }
};

// The school base in one file (0x0B50) and the single-teacher edition's
// base (0x0B46).
class TNetFormatterBaseVelmare : public TFormatNetDatabase<0x0B50, TypeProduitQuorvel::Tzq_VELMARE> {
  QUORVEL_CLASSE(TNetFormatterBaseVelmare, TNetDatabaseFormatter)

 public:
  using TFormatNetDatabase::TFormatNetDatabase;
};
class TNetFormatterBaseBrisquet : public TFormatNetDatabase<0x0B46, TypeProduitQuorvel::Tzq_VELMARE> {
  QUORVEL_CLASSE(TNetFormatterBaseBrisquet, TNetDatabaseFormatter)

 public:
  using TFormatNetDatabase::TFormatNetDatabase;
};

// Writes one base file into AFormatter as one stream block without the
// named DATA records; falls back to the whole base when the file cannot be
// scanned.
void SerialiserFichiersSaufNetDonnees(TNetBase& ANetBase, TNetFichier& ANetFichier, const std::set<String>& ANoms,
                                      core::IFormatter* AFormatter);

}  // namespace objectdb
