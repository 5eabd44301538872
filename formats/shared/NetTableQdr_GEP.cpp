#include "formats/shared/NetTableQdr_GEP.h"

#include "formats/shared/NetBaseQdr.h"
#include "model/shared/TableQdr_Discipline.h"

namespace formats::shared {

namespace {

QUORVEL_TYPES_PARTAGES(TXiDiscipline, TXiDisciplineGEP, TXiEtablissementBase, TXiMEFStat4GEP)
using P = TypeProduitQuorvel;

}  // namespace

// ---- the old readings ----

Cardinal gep::AncienEtablissementLu(const TNetXiQdr& ANet, Cardinal AAncienIdent, TRef<core::IErreur>& AErreur) {
  core::TDictionnaireConvertisseurs* dictionnaire = ANet.Convertisseurs();
  if (!dictionnaire) throw core::EElementIntrouvable();
  const Cardinal ident = dictionnaire->Translater(kNomTranslateurEtablissementsZKT, AAncienIdent);
  return IdentEnNumeroDeserialisation(ANet.BaseXi()->GetTable<TXiEtablissementBase>(), ident, true, ANet.Xi(), AErreur);
}

Cardinal gep::AncienneDisciplineLue(const TNetXiQdr& ANet, Cardinal AIdent, TRef<core::IErreur>& AErreur) {
  const Cardinal numero =
      IdentEnNumeroDeserialisation(ANet.BaseXi()->GetTable<TXiDisciplineGEP>(), AIdent, false, ANet.Xi(), AErreur);
  TXiDiscipline* disciplines = ANet.BaseXi()->GetTable<TXiDiscipline>();
  return disciplines && numero == disciplines->NumeroAncienArticleVideZKT() ? 0 : numero;
}

Cardinal gep::MEFStat4DuCode(const TNetXiQdr& ANet, const String& ACode, TRef<core::IErreur>& AErreur) {
  Cardinal numero = 0;
  if (!ANet.BaseXi()->GetTable<TXiMEFStat4GEP>()->Existe(ACode, numero) && !ACode.empty())
    ANet.AjouterErreurDeserialisation(AErreur, u"Code MEF Stat4 Inexistant");
  return numero;
}

// ---- the translator of old establishment idents ----

namespace {
// Every old ident becomes the principal base establishment's, read when
// asked: ETABLISSEMENTBASE is read before the four tables.
class TTranslateurEtablissementsZKT : public core::TTranslateurCardinal {
 public:
  static constexpr const char16_t* kNom = kNomTranslateurEtablissementsZKT;
  explicit TTranslateurEtablissementsZKT(TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {}
  void AjouterTranslation(Cardinal, Cardinal) override {}
  Cardinal Translater(Cardinal) override {
    TXiEtablissementBase* t = FBaseXi ? FBaseXi->GetTable<TXiEtablissementBase>() : nullptr;
    return t ? t->NumeroEnIdent(t->NumeroPrincipal()) : 0;
  }

 private:
  TBaseXi* FBaseXi;  // not owned
};
}  // namespace

void AssurerTranslateurEtablissementsZKT(objectdb::TNetXi* ANetXi) {
  auto* table = dynamic_cast<TNetXiCommunProduits*>(ANetXi);
  if (table && table->ProduitLu() == P::Tzq_ZKT && VersionAvantSurDe<4, 16>(table->VersionBase()))
    EnregistrerConvertisseur<TTranslateurEtablissementsZKT>(ANetXi);
}

// ---- selection and instanciators ----

// Each table's layout selection and instanciator: its stored name, what is
// run on it once registered (AssurerTranslateurEtablissementsZKT for the
// tables whose rows name an establishment by an ident older than 16.0),
// then, when it has a second old layout (ZKTAvant1600), the version before
// which that one is read; the first is read before 14.0.99.0.
#define QUORVEL_GEP_TABLE_(Nom, Stocke, AApres, ...)                                                                   \
  QUORVEL_TABLE_SELON_PUIS(Nom, Stocke, void, AApres,                                                                  \
                           RegleLue<TNet##Nom##ZKTAvant1500>(P::Tzq_ZKT, &VersionAvantSurDe<4, 14, 0, 99>) __VA_OPT__( \
                               , RegleLue<TNet##Nom##ZKTAvant1600>(P::Tzq_ZKT, &VersionAvantSurDe<4, __VA_ARGS__>)))
QUORVEL_GEP_TABLE_(AlternanceGEP, u"ALTERNANCEGEP", nullptr, 16)
QUORVEL_GEP_TABLE_(ConstanteGEP, u"CONSTANTEGEP", nullptr)
QUORVEL_GEP_TABLE_(DisciplineGEP, u"DISCIPLINEGEP", nullptr, 16)
QUORVEL_GEP_TABLE_(MEFStat4GEP, u"MEFSTAT4GEP", nullptr)
QUORVEL_GEP_TABLE_(MEFGEP, u"MEFGEP", nullptr, 15, 0, 99)
QUORVEL_GEP_TABLE_(ModaliteGEP, u"MODALITEGEP", nullptr)
QUORVEL_GEP_TABLE_(SalleGEP, u"SALLEGEP", nullptr)
QUORVEL_GEP_TABLE_(GroupeGEP, u"GROUPEGEP", &AssurerTranslateurEtablissementsZKT, 16)
QUORVEL_GEP_TABLE_(ProfesseurGEP, u"PROFESSEURGEP", &AssurerTranslateurEtablissementsZKT, 16)
QUORVEL_GEP_TABLE_(MatiereGEP, u"MATIEREGEP", &AssurerTranslateurEtablissementsZKT, 16)
QUORVEL_GEP_TABLE_(DivisionGEP, u"DIVISIONGEP", &AssurerTranslateurEtablissementsZKT, 16)
QUORVEL_GEP_TABLE_(RelationMatiereMatiereGEP, u"RELATIONMATIEREMATIEREGEP", nullptr)
#undef QUORVEL_GEP_TABLE_

}  // namespace formats::shared
