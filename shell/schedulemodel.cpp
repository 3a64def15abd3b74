#include "schedulemodel.h"

#include <array>

#include "render.h"

namespace torvika {

using namespace Qt::StringLiterals;

namespace {

const std::array<QString, 9> columns = {u"回"_s,         u"支払年月"_s,     u"支払額"_s,
                                        u"分割支払金"_s, u"ボーナス加算"_s, u"元金"_s,
                                        u"手数料"_s,     u"支払後残高"_s,   u"一括返済額"_s};

enum Column { number, month, payment, installment, bonus, principal, fee, balance, payoff };

double amount(const ScheduleRow& row, int column) {
    switch (column) {
        case payment:
            return row.payment;
        case installment:
            return row.installment;
        case bonus:
            return row.bonus;
        case principal:
            return row.principal;
        case fee:
            return row.fee;
        case balance:
            return row.balance;
        default:
            return row.payoff;
    }
}

}  // namespace

QString monthtext(YearMonth m) { return u"%1年%2月"_s.arg(m.year).arg(m.month); }

void ScheduleModel::setschedule(std::vector<ScheduleRow> schedule, YearMonth firstmonth) {
    beginResetModel();
    rows = std::move(schedule);
    first = firstmonth;
    endResetModel();
}

void ScheduleModel::setfirstmonth(YearMonth firstmonth) {
    first = firstmonth;
    if (!rows.empty()) emit dataChanged(index(0, month), index(rowCount() - 1, month));
}

int ScheduleModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

int ScheduleModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns.size());
}

QVariant ScheduleModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole) return {};
    const ScheduleRow& row = rows[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
        case number:
            return QString::number(row.number);
        case month:
            return monthtext(paymentmonth(first, row.number));
        default:
            return QString::fromStdString(fmtyen(amount(row, index.column())));
    }
}

QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    if (role == Qt::DisplayRole) return columns[static_cast<std::size_t>(section)];
    return {};
}

}  // namespace torvika
