// SPDX-License-Identifier: LGPL-2.1-or-later
#include "core/accounts/kirv_secret_blank.h"

#include <QRegularExpression>
#include <QTest>

/// Whatever is written down about an account, its secrets are not in it.
class tst_SecretBlank : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void secretIsTakenOut_data();
    void secretIsTakenOut();
    void otherTextStays_data();
    void otherTextStays();
    void shortSecretStandsAlone();
    void cutSecretIsTakenOut();
};

void tst_SecretBlank::secretIsTakenOut_data()
{
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("text");
    const QByteArray password("pa&s/w rd!");
    const QString secret = QString::fromLatin1(password);
    QTest::newRow("alone") << secret << secret;
    QTest::newRow("inside of a word") << secret << QString("x" + secret + "y");
    QTest::newRow("twice") << secret << QString(secret + secret);
    QTest::newRow("escaped for XML") << secret << "said pa&amp;s/w rd! to us";
    QTest::newRow("escaped for a link") << secret << "irc://anna:pa%26s%2Fw%20rd%21@example.org";
    QTest::newRow("base64") << secret << QString("AUTHENTICATE " + password.toBase64());
    QTest::newRow("base64 for links") << secret << QString(password.toBase64(QByteArray::Base64UrlEncoding));
    for (const QByteArray before : { "a", "ab", "abc" }) {
        QTest::addRow("base64 behind %d bytes", int(before.size()))
            << secret << QString("<auth>" + (before + password + "zz").toBase64() + "</auth>");
    }
    QTest::newRow("SASL PLAIN") << secret << QString(QByteArray(QByteArray("\0anna\0", 6) + password).toBase64());
    QTest::newRow("SASL PLAIN with another password")
        << QStringLiteral("AG90aGVyAGhhc2xlZGdl") << QString("AG90aGVyAGhhc2xlZGdl");
    QTest::newRow("letters beyond ASCII") << QString::fromUtf8("pässwörd") << QString::fromUtf8("so pässwörd.");
}

void tst_SecretBlank::secretIsTakenOut()
{
    QFETCH(QString, secret);
    QFETCH(QString, text);
    const QString left = KirvSecretBlank({ secret }).without(text);
    QVERIFY(left != text);
    QVERIFY(left.contains(KirvSecretBlank::blank()));
    QVERIFY(!left.contains(secret));
    QVERIFY(!left.contains(secret.toHtmlEscaped()));
    for (const QString &token : left.split(QRegularExpression("[^A-Za-z0-9+/=_-]+")))
        QVERIFY2(!QByteArray::fromBase64(token.toLatin1()).contains(secret.toUtf8()), qPrintable(left));
}

void tst_SecretBlank::otherTextStays_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("sentence") << "The server did not accept the password.";
    QTest::newRow("address") << "xmpp.example.org, port 5222";
    QTest::newRow("fingerprint") << "fingerprint 9F:3A:11:42:AA:BB:C1:07 (SHA-256)";
    QTest::newRow("ways to log in") << "TLS 1.3, SASL SCRAM-SHA-256-PLUS";
    QTest::newRow("hexadecimal") << "0123456789abcdef0123456789abcdef";
    QTest::newRow("long word") << "Donaudampfschifffahrtsgesellschaft";
    QTest::newRow("empty") << "";
}

void tst_SecretBlank::otherTextStays()
{
    QFETCH(QString, text);
    QCOMPARE(KirvSecretBlank({ QStringLiteral("hunter2"), QString(), QStringLiteral(" ") }).without(text), text);
}

void tst_SecretBlank::shortSecretStandsAlone()
{
    const KirvSecretBlank blank({ QStringLiteral("an") });
    QCOMPARE(blank.without("Anna and an apple"), QString("Anna and %1 apple").arg(KirvSecretBlank::blank()));
}

/// Texts are bounded before they come here.
void tst_SecretBlank::cutSecretIsTakenOut()
{
    const QString text = QStringLiteral("they said correct-hor") + QChar(0x2026);
    const QString left = KirvSecretBlank({ QStringLiteral("correct-horse-battery") }).without(text);
    QCOMPARE(left, QString("they said %1%2").arg(KirvSecretBlank::blank()).arg(QChar(0x2026)));
}

QTEST_GUILESS_MAIN(tst_SecretBlank)
#include "tst_secret_blank.moc"
